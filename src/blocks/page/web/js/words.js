// Where a long word may break: at the syllables that the language's hyphenation patterns find, and, in a word that
// they do not know, every few letters. The breaks are soft hyphens, which show as a hyphen only where a line ends, so
// that no word is ever broken without one.
(function (exports, patternsOf, createHyphenator) {
    'use strict';

    const kLongest = 12; // letters that a word keeps together when no pattern knows it
    const kShortest = 10; // letters of the shortest word that breaks: a shorter one goes to the next line whole
    const kSoftHyphen = '\u00AD';
    const made = new Map();

    function hyphenatorFor(locale) {
        if (!made.has(locale)) {
            const patterns = patternsOf(locale);
            made.set(locale, patterns && createHyphenator(patterns, {html: false, minWordLength: kShortest}));
        }
        return made.get(locale);
    }

    const kJoined = new RegExp(`[^\\s${kSoftHyphen}-]{${kLongest + 1},}`, 'gu');
    const kLetters = /^[\p{Script=Latin}\p{M}'’]+$/u;
    function splitLong(word) {
        if (!kLetters.test(word))
            return word;
        const letters = [...word];
        const parts = [];
        for (let at = 0; at < letters.length; at += kLongest)
            parts.push(letters.slice(at, at + kLongest).join(''));
        return parts.join(kSoftHyphen);
    }

    /// The text with soft hyphens where its words may break in this language.
    function hyphenate(text, locale) {
        const hyphenator = hyphenatorFor(locale);
        const syllables = hyphenator ? hyphenator(String(text)) : String(text);
        return syllables.replace(kJoined, splitLong);
    }

    // A short last word keeps the word before it on its line, so that a text of three words or more never ends on one
    // word alone; the word itself stays whole. Japanese breaks between its phrases and keeps them as they are.
    const kShortWord = 12; // letters of the longest last word that keeps company
    const kJapanese = /[\p{Script=Hiragana}\p{Script=Katakana}\p{Script=Han}]/u;
    function keepLastWord(text) {
        const lastLine = text.slice(text.lastIndexOf('\n') + 1);
        const words = lastLine.split(' ');
        const last = words.at(-1).replaceAll(kSoftHyphen, '');
        if (words.length < 3 || !last || !words.at(-2) || [...last].length > kShortWord || kJapanese.test(text))
            return text;
        return `${text.slice(0, text.length - lastLine.length)}${words.slice(0, -1).join(' ')}\u00A0${last}`;
    }

    /// The text as `hyphenate` makes it, whose last word does not stand alone on the last line.
    function wrapped(text, locale) {
        return keepLastWord(hyphenate(text, locale));
    }

    exports.words = {hyphenate, wrapped};
})(typeof module !== 'undefined' ? module.exports : window.TumboPage,
   typeof module !== 'undefined' ?
       (locale) => ({'de-DE': require('hyphen/patterns/de-1996.js'), 'fr-FR': require('hyphen/patterns/fr.js')})[locale] :
       (locale) => ({'de-DE': window.hyphenationPatternsDe1996, 'fr-FR': window.hyphenationPatternsFr})[locale],
   typeof module !== 'undefined' ? require('hyphen') : window.createHyphenator);
