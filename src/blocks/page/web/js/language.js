// The editor's own texts, in the page's language, before anything is drawn.
(function () {
    'use strict';
    const kFiles = {'de-DE': 'de', 'fr-FR': 'fr', 'ja-JP': 'ja'};
    const locale = new URLSearchParams(location.search).get('locale');
    const base = document.currentScript.src.replace(/js\/language\.js.*$/, '');
    document.write(`<script src="${base}lib/blockly/msg/${kFiles[locale] || 'en'}.js"><\/script>`);
    document.documentElement.lang = locale || 'en-US';
})();
