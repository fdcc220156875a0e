// The samples and featured projects that ship with the app open whole and run on a pretend app.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {Blockly, page, runnerFor} = require('./fixture.js');

const shipped = path.join(__dirname, '../../projects/shipped');
const samples = JSON.parse(fs.readFileSync(path.join(shipped, 'sample-projects.json')));
const featured = JSON.parse(fs.readFileSync(path.join(shipped, 'featured-projects.json'))).map((entry) => ({
    ProjectName: entry.ProjectName, IsVertical: true,
    ProjectJSON: JSON.parse(fs.readFileSync(path.join(shipped, 'encodedFeaturedProjects',
        `${entry.ProjectJSONFile.toLowerCase()}_en-us.json`))).ProjectJSON}));

test('every shipped project opens whole and runs to its end by itself, each block once the app answers', async () => {
    for (const entry of [...samples, ...featured]) {
        const project = JSON.parse(entry.ProjectJSON);
        const blocks = project.targets[0].blocks;
        assert.equal(page.project.toEditorState(Blockly, project).skipped, 0, entry.ProjectName);
        assert.equal(entry.ProjectJSON.split('"opcode":').length - 1, Object.keys(blocks).length);

        const grammar = entry.IsVertical ? 'v' : 'h';
        const {app, runner, answerAll, passTime} = runnerFor(grammar, blocks);
        runner.greenFlag();
        for (let i = 0; i < 3; ++i) {
            await answerAll();
            await passTime();
        }
        // A hat that listens would keep the program running until Stop, which a child who only watches never finds.
        assert.ok(app.commands().includes('tumboScriptStopped'), entry.ProjectName);
        assert.ok(app.requests.length > 3, entry.ProjectName);
    }
});

test('a shipped project opens without a change, which would make it a copy of the child\'s', async () => {
    for (const entry of [...samples, ...featured]) {
        const workspace = new Blockly.Workspace();
        const changes = [];
        page.project.load(Blockly, workspace, JSON.parse(entry.ProjectJSON));
        await new Promise((resolve) => setTimeout(resolve, 10)); // the editor fires its events a moment later
        workspace.addChangeListener((event) => {
            if (!event.isUiEvent)
                changes.push(event.type);
        });
        workspace.fireChangeListener(new Blockly.Events.FinishedLoading(workspace));
        await new Promise((resolve) => setTimeout(resolve, 10));
        assert.deepEqual(changes.filter((type) => type !== Blockly.Events.FINISHED_LOADING), [], entry.ProjectName);
        workspace.dispose();
    }
});

test('in every language, the samples say their words and show them on their pictures in that language', () => {
    const said = (entry) => page.project.toEditorState(Blockly, JSON.parse(entry.ProjectJSON)).state.blocks.blocks
        .flatMap(function words(block) {
            const own = /^tumbo_says/.test(block.type) ? [block.fields.TEXT] : [];
            const below = [block.next, ...Object.values(block.inputs || {})].filter(Boolean).map((link) => link.block);
            return [...own, ...below.flatMap(words)];
        });
    const english = samples.flatMap((entry) => {
        page.strings.setLocale('en-US');
        return said(entry);
    });
    assert.deepEqual(english, ['hi', 'hello', 'done']);
    const picture = (name) => fs.readFileSync(path.join(__dirname, '../web/img', name), 'utf8');
    for (const locale of page.strings.locales.filter((locale) => locale !== 'en-US')) {
        page.strings.setLocale(locale);
        const words = samples.flatMap(said);
        assert.equal(words.length, english.length, locale);
        words.forEach((word, i) => assert.notEqual(word, english[i], `${locale}: ${word}`));
        assert.doesNotMatch(picture(`sample_hello-${locale}.svg`), />hi!</, locale);
    }
    page.strings.setLocale('en-US');
});

test('the shipped projects have the same names and words on the page as in the app, in every language', () => {
    for (const locale of page.strings.locales) {
        const app = JSON.parse(fs.readFileSync(path.join(__dirname, '../../../../content/strings', locale,
            'Blockyard.json')));
        page.strings.setLocale(locale);
        for (const key of Object.keys(app).filter((key) => /^blockyard\.(Sample|Featured)Project\./.test(key)))
            assert.equal(page.strings.get(key), app[key].translation, `${locale} ${key}`);
    }
    page.strings.setLocale('en-US');
});
