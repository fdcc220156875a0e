// What of a project's name the page keeps as it is typed: what the app keeps of a name, and no more.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const {strings} = require('../web/js/strings.js');

test('a name keeps letters, kana, digits, spaces, dashes and the eight marks, and nothing else', () => {
    const cases = [
        ['Zoé Müller ß 日本 x', 'Zoé Müller ß  x'],
        ['😀… Ada ❤️', ' Ada '],
        ['I have 3 cats.', 'I have 3 cats.'],
        ['「こんにちは、ゆい！」 カナ', 'こんにちは、ゆい！ カナ'],
        ['<b>x</b> & "y"; a-b', 'bxb  "y"; a-b'],
        ['π ../x\\y', ' ..xy'],
        ['Z\u0301\u0302'.repeat(3), 'ZZZ'],
    ];
    for (const [typed, kept] of cases)
        assert.equal(strings.typable(typed), kept, typed);
});
