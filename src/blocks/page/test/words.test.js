// What a child reads on the blocks of the palette, in each of the page's languages, and where each block stands.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const {Blockly, page} = require('./fixture.js');

const kEditorLanguages = {'en-US': 'en', 'de-DE': 'de', 'fr-FR': 'fr', 'ja-JP': 'ja'};
// The robot's own names: words run together in camel case, with underscores, or digits glued to letters.
const kInternalName = /[a-z][A-Z]|_|\d[A-Za-z]{2}|^[A-Z]{3,}$/;
const kKanji = /[\u4E00-\u9FFF]/;

function speak(locale) {
    Blockly.setLocale(require(`blockly/msg/${kEditorLanguages[locale]}`));
    page.strings.setLocale(locale);
    page.catalog.defineBlocks(Blockly);
}

/// Every text that the block shows or offers: its labels, its fields, and each choice of its menus.
function wordsOf(block) {
    const words = [];
    for (const input of block.inputList) {
        for (const field of input.fieldRow) {
            if (field instanceof Blockly.FieldDropdown) {
                for (const [label] of field.getOptions(false))
                    words.push(typeof label === 'string' ? label : label.alt);
            } else if (!(field instanceof Blockly.FieldImage)) {
                words.push(field.getText());
            }
        }
    }
    return words.map((word) => word.trim()).filter((word) => word !== '');
}

function paletteOf(grammar) {
    const toolbox = page.catalog.toolboxOf(grammar);
    return toolbox.kind === 'flyoutToolbox' ? [{name: '', colour: null, contents: toolbox.contents}] :
        toolbox.contents;
}

test('every text of the page is written in all four languages', () => {
    for (const [key, texts] of Object.entries(page.strings.table)) {
        assert.equal(texts.length, 4, key);
        assert.ok(texts.every((text) => typeof text === 'string'), key);
    }
});

for (const locale of Object.keys(kEditorLanguages)) {
    test(`in ${locale}, every block of the palette speaks in a child's words`, () => {
        speak(locale);
        const workspace = new Blockly.Workspace();
        for (const grammar of ['h', 'v']) {
            for (const category of paletteOf(grammar)) {
                for (const {type} of category.contents) {
                    const block = workspace.newBlock(type);
                    // The editor's own tips speak to a programmer, in a desktop's look.
                    assert.equal(Blockly.Tooltip.getTooltipOfObject(block), '', `${type}: a tip`);
                    const words = wordsOf(block);
                    for (const word of words) {
                        assert.doesNotMatch(word, kInternalName, `${type}: "${word}"`);
                        assert.doesNotMatch(word, /%\{|^(block|animation|editor)\./, `${type}: "${word}"`);
                        if (locale === 'ja-JP')
                            assert.doesNotMatch(word, kKanji, `${type}: "${word}"`);
                    }
                }
            }
        }
        for (const type of ['tumbo_says', 'tumbo_says_vertical'])
            assert.equal(workspace.newBlock(type).getFieldValue('TEXT'), page.strings.get('say.default'), type);
        workspace.dispose();
    });

    // A number says what it is: each one follows a word of its own, no unit is a formula, and a count's unit is
    // singular for one.
    test(`in ${locale}, every value of a word block is labelled and its unit follows the number`, () => {
        speak(locale);
        const workspace = new Blockly.Workspace();
        const ours = paletteOf('v').flatMap((category) => category.contents)
            .filter(({type}) => !page.catalog.blocks[type].builtIn); // the editor's own numbers stand alone
        for (const {type} of ours) {
            const fields = workspace.newBlock(type).inputList.flatMap((input) => input.fieldRow);
            fields.forEach((field, i) => {
                if (field instanceof Blockly.FieldNumber)
                    assert.ok(i > 0 && !(fields[i - 1] instanceof Blockly.FieldNumber), `${type}: a bare number`);
                assert.doesNotMatch(field.getText(), /\/|びょう\S/, `${type}: "${field.getText()}"`);
            });
            const sound = fields.find((field) => field.name === 'SOUND');
            if (sound)
                assert.ok(sound.getOptions(false).every(([label]) => /\p{L}/u.test(label)), `${type}: numbered sounds`);
        }
        const wait = workspace.newBlock('tumbo_vert_wait_seconds');
        for (const [seconds, unit] of [[1, 'block.second'], [2, 'block.seconds'], [0, 'block.seconds']]) {
            wait.setFieldValue(seconds, 'SECONDS');
            wait.onchange(new Blockly.Events.BlockChange(wait, 'field', 'SECONDS', 0, seconds));
            assert.equal(wait.getFieldValue('SECONDS_UNIT'), page.strings.get(unit), `${seconds}`);
        }
        workspace.dispose();
    });

    test(`in ${locale}, each word block stands in one named category and wears its colour`, () => {
        speak(locale);
        const workspace = new Blockly.Workspace();
        const categories = paletteOf('v');
        const names = categories.map((category) => category.name);
        assert.equal(new Set(names).size, names.length);
        const seen = [];
        for (const category of categories) {
            assert.ok(category.name && !category.name.startsWith('category.'), category.toolboxitemid);
            assert.ok(category.contents.length > 0, category.name);
            for (const {type} of category.contents) {
                seen.push(type);
                assert.equal(workspace.newBlock(type).getColour().toLowerCase(), category.colour.toLowerCase(),
                    `${type} in ${category.name}`);
            }
        }
        const shown = page.catalog.blocksOf('v').filter((type) => !page.catalog.blocks[type].hidden);
        assert.deepEqual([...seen].sort(), shown.sort());
        const control = categories.find((category) => category.toolboxitemid === 'control').contents
            .map((block) => block.type);
        assert.ok(control.includes('controls_if') && control.includes('controls_repeat'));
        // The blocks in the gear of "if" are of its family, and the first says how to give it more parts.
        for (const type of ['controls_if_if', 'controls_if_elseif', 'controls_if_else'])
            assert.equal(workspace.newBlock(type).getColour().toLowerCase(), page.catalog.colours.control.toLowerCase(),
                `${type} in ${locale}`);
        const hint = wordsOf(workspace.newBlock('controls_if_if'));
        assert.ok(page.strings.get('workspace.ifHint').split('\n').every((line) => hint.includes(line)), locale);
        workspace.dispose();
    });
}

test('a long word breaks only at a soft hyphen: at its syllables, or every few letters where none is known', () => {
    const {words} = require('../web/js/words.js');
    const kCases = [
        ['de-DE', 'Gesichtersucher', 'Ge-sich-ter-su-cher'],
        ['de-DE', 'Würfelwache', 'Wür-fel-wa-che'],
        ['fr-FR', 'Chercheur de visages extraordinaires', 'Chercheur de visages ex-tra-or-di-naires'],
        ['fr-FR', 'Nouveau projet', 'Nouveau projet'],
        ['en-US', 'Cube patrol', 'Cube patrol'],
        ['en-US', 'Supercalifragilistic', 'Supercalifra-gilistic'],
        ['de-DE', 'Zoe\'s <b>zoom</b>!', 'Zoe\'s <b>zoom</b>!'],
        ['ja-JP', 'キューブパトロールをタップしよう', 'キューブパトロールをタップしよう'],
    ];
    for (const [locale, text, broken] of kCases)
        assert.equal(words.hyphenate(text, locale).replaceAll('\u00AD', '-'), broken, `${locale}: ${text}`);
});

test('a short last word keeps the word before it on its line, whole, in a text of three words or more', () => {
    const {words} = require('../web/js/words.js');
    const kCases = [
        ['fr-FR', 'Fais glisser un bloc d’en bas à côté du drapeau.', 'Fais glisser un bloc d’en bas à côté du_drapeau.'],
        ['de-DE', 'Drück auf Los und schau Tumbo zu!', 'Drück auf Los und schau Tumbo_zu!'],
        ['de-DE', 'Jetzt öffne die Bonuskiste.', 'Jetzt öffne die_Bonuskiste.'],
        ['de-DE', 'Öffne die Geschichtensammlung', 'Öffne die Ge-schich-ten-samm-lung'],
        ['en-US', 'Word blocks', 'Word blocks'],
        ['en-US', 'Drag “else”\nunder “if”', 'Drag “else”\nunder “if”'],
        ['ja-JP', 'スタートを おして、 Tumboを みてね！', 'スタートを おして、 Tumboを みてね！'],
    ];
    for (const [locale, text, kept] of kCases) {
        assert.equal(words.wrapped(text, locale).replaceAll('\u00AD', '-').replaceAll('\u00A0', '_'), kept,
            `${locale}: ${text}`);
    }
});
