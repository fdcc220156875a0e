// The page's language, before anything is drawn: the editor's own texts on the workspace page, and the hyphenation
// patterns of the languages whose long words break with a hyphen.
(function () {
    'use strict';
    const kEditorTexts = {'de-DE': 'de', 'fr-FR': 'fr', 'ja-JP': 'ja'};
    const kHyphenation = {'de-DE': 'de-1996', 'fr-FR': 'fr'};
    const locale = new URLSearchParams(location.search).get('locale');
    const base = document.currentScript.src.replace(/js\/language\.js.*$/, '');
    const load = (file) => document.write(`<script src="${base}${file}"><\/script>`);
    if (window.Blockly)
        load(`lib/blockly/msg/${kEditorTexts[locale] || 'en'}.js`);
    if (kHyphenation[locale]) {
        load('lib/hyphen/hyphen.js');
        load(`lib/hyphen/patterns/${kHyphenation[locale]}.js`);
    }
    document.documentElement.lang = locale || 'en-US';
})();
