// Opening a project: one from outside that is beyond a child's projects, or that the editor refuses, is not opened,
// quickly, and leaves the workspace empty; every project within the limits opens whole.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const {Blockly, page, chain} = require('./fixture.js');

const {limits} = page.project;
const steps = (n, opcode) => Array.from({length: n}, () => [opcode]);
const project = (blocks) => ({targets: [{blocks}]});
const ifBlock = (extraState) => project({i: {opcode: 'controls_if', topLevel: true, extraState}});
const xml = (text) => Blockly.utils.xml.textToDom(text);
const ifXml = (mutation) => xml(`<xml><block type="controls_if"><mutation ${mutation}/></block></xml>`);
const nestedXml = (depth) => xml('<xml>' + '<block type="tumbo_vert_turn"><next>'.repeat(depth) +
    '</next></block>'.repeat(depth) + '</xml>');

// Each with what it does to the editor when it is opened unchecked.
const kHostile = {
    'a hat as another block\'s next (the editor throws)': project({
        a: {opcode: 'tumbo_vert_when_green_flag', topLevel: true, next: 'b'},
        b: {opcode: 'tumbo_vert_when_green_flag', parent: 'a'}}),
    'a chain longer than the stack (the editor overflows)':
        project(chain('h', 'tumbo_when_green_flag', ...steps(3000, 'tumbo_turn_left'))),
    'a chain nested deeper than the limit': project(chain('v', 'tumbo_vert_when_green_flag',
        ...steps(limits.depth, 'tumbo_vert_turn'))),
    'more blocks than the limit, each alone': project(Object.fromEntries(Array.from({length: limits.blocks + 1},
        (_, i) => [`b${i}`, {opcode: 'tumbo_vert_turn', topLevel: true}]))),
    '200000 else-ifs (minutes of laying out)': ifBlock({elseIfCount: 200000, hasElse: true}),
    'else-ifs that are no number': ifBlock({elseIfCount: '5'}),
    'a negative count of else-ifs': ifBlock({elseIfCount: -1}),
    'a part that the block does not have': ifBlock({elseIfCount: 1, items: 9}),
    'parts on a block that has none': project({r: {opcode: 'controls_repeat', topLevel: true,
        extraState: {elseIfCount: 1}}}),
    'a block at 1e308 (every position of the workspace NaN)': project({
        a: {opcode: 'tumbo_vert_turn', topLevel: true, x: 1e308, y: 0}}),
    'a block beyond the bounds, as a text': project({a: {opcode: 'tumbo_vert_turn', topLevel: true, y: '-1e9'}}),
    'a block placed by no number': project({a: {opcode: 'tumbo_vert_turn', topLevel: true, x: {}}}),
    'an input that the block does not have (the editor throws)': project({
        a: {opcode: 'tumbo_vert_when_green_flag', topLevel: true, next: 'b'},
        b: {opcode: 'tumbo_vert_turn', parent: 'a', inputs: {NOPE: 'c'}},
        c: {opcode: 'math_number', parent: 'b'}}),
};

/// How many blocks and inputs the editor makes while `fn` runs: its work in laying a project out.
function editorWork(fn) {
    let made = 0;
    const counted = (prototype, name) => {
        const original = prototype[name];
        prototype[name] = function (...args) {
            ++made;
            return original.apply(this, args);
        };
        return () => { prototype[name] = original; };
    };
    const restore = [counted(Blockly.Workspace.prototype, 'newBlock'), counted(Blockly.Block.prototype, 'appendInput')];
    try {
        fn();
    } finally {
        restore.forEach((undo) => undo());
    }
    return made;
}

test('a hostile project is refused at once and leaves the workspace empty', () => {
    for (const [name, hostile] of Object.entries(kHostile)) {
        const workspace = new Blockly.Workspace();
        page.project.load(Blockly, workspace, project(chain('v', 'tumbo_vert_when_green_flag', ['tumbo_vert_turn'])));
        const work = editorWork(() =>
            assert.throws(() => page.project.load(Blockly, workspace, hostile), page.project.Unreadable, name));
        assert.ok(work < 20, `${name}: the editor made ${work} blocks and inputs`);
        assert.equal(workspace.getAllBlocks(false).length, 0, name);
    }
});

test('a project at the limits opens whole, as do an opcode of an object\'s own and a shared child left out', () => {
    const deepest = chain('h', 'tumbo_when_green_flag', ...steps(limits.depth - 1, 'tumbo_turn_left'));
    const many = {};
    for (let i = 0; i < limits.blocks; ++i)
        many[`b${i}`] = {opcode: 'tumbo_vert_turn', topLevel: true, x: i};
    const kWithin = [
        [project(deepest), limits.depth, 0],
        [project(many), limits.blocks, 0],
        [ifBlock({elseIfCount: limits.elseIfs, hasElse: true}), 1, 0],
        [ifBlock({hasElse: false}), 1, 0],
        [project({a: {opcode: 'tumbo_vert_turn', topLevel: true, x: -limits.coordinate, y: String(limits.coordinate)}}),
            1, 0],
        [project({a: {opcode: 'tumbo_vert_when_green_flag', topLevel: true, next: 'b'},
            b: {opcode: 'constructor', parent: 'a'}}), 1, 1],
    ];
    for (const [opened, blocks, skipped] of kWithin) {
        const workspace = new Blockly.Workspace();
        assert.equal(page.project.load(Blockly, workspace, opened), skipped);
        assert.equal(workspace.getAllBlocks(false).length, blocks);
    }
});

test('a project of the oldest kind is looked at alike', () => {
    assert.equal(page.project.xmlRefusal(ifXml('elseif="2" else="1"')), '');
    assert.equal(page.project.xmlRefusal(nestedXml(limits.depth)), '');
    for (const hostile of [ifXml('elseif="200000"'), ifXml('elseif="-1"'), ifXml('else="2"'), ifXml('items="3"'),
        xml('<xml><block type="controls_repeat"><mutation elseif="1"/></block></xml>'), nestedXml(limits.depth + 1),
        xml('<xml><block type="tumbo_turn_left" x="1e308" y="0"/></xml>'),
        xml('<xml><block type="tumbo_turn_left" x="10" y="NaN"/></xml>'),
        xml('<xml>' + '<block type="tumbo_vert_turn"/>'.repeat(limits.blocks + 1) + '</xml>')])
        assert.notEqual(page.project.xmlRefusal(hostile), '');
});
