// Saving on every change: one save without an id, then the app's id; a shipped project becomes a copy first.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const {Blockly, page} = require('./fixture.js');

function keeperWith(source) {
    const sent = [];
    const later = [];
    const bridge = new page.Bridge({postMessage: (text) => sent.push(...JSON.parse(text).messages)});
    let body = 1;
    const keeper = new page.Keeper(bridge, () => JSON.stringify({targets: [], n: body++}),
        {later: (fn) => later.push(fn), remixName: (name) => name + ' copy'});
    keeper.open({uuid: '', name: 'New', source});
    const runLater = () => later.splice(0).forEach((fn) => fn());
    return {keeper, sent, runLater};
}

test('a new project is sent without an id once, and with the app\'s id from then on', () => {
    const {keeper, sent, runLater} = keeperWith('user');
    keeper.changed();
    keeper.changed();
    runLater();
    keeper.changed(); // while the app still makes the project
    runLater();
    assert.deepEqual(sent.map((r) => r.argUUID), ['']);
    keeper.newProjectCreated('3f1c', 'My Project 1');
    keeper.saveProjectCompleted();
    assert.deepEqual(sent.map((r) => [r.command, r.argUUID]), [['tumboSaveUserProject', ''],
        ['tumboSaveUserProject', '3f1c']]);
    let saved = false;
    keeper.whenSaved(() => (saved = true));
    assert.ok(!saved, 'the second save is not answered yet');
    keeper.saveProjectCompleted();
    assert.ok(saved);
});

test('a shipped project is copied at its first change, and saved as the copy after', () => {
    const {keeper, sent, runLater} = keeperWith('sample');
    keeper.open({uuid: 'abc', name: 'Say hello', source: 'sample'});
    keeper.changed();
    keeper.changed();
    assert.deepEqual(sent.map((r) => [r.command, r.argString, r.argString2, r.argUUID]),
        [['tumboRequestToRemixProject', 'Say hello copy', 'sample', 'abc']]);
    keeper.remixed('def', 'Say hello copy');
    keeper.changed();
    runLater();
    assert.deepEqual(sent.slice(1).map((r) => [r.command, r.argUUID]), [['tumboSaveUserProject', 'def']]);
});

test('a project that could not be read is never saved over', () => {
    const {keeper, sent, runLater} = keeperWith('user');
    keeper.open({uuid: 'old', name: 'Old', source: 'user', canSave: false});
    keeper.changed();
    runLater();
    keeper.save();
    assert.equal(sent.length, 0);
});

test('after the palette and a project have made their blocks quietly, the child\'s next change is heard', async () => {
    // The palette, like the opening of a project, makes its blocks with the editor's events off.
    const palette = new Blockly.Workspace();
    for (const type of Object.keys(page.catalog.blocks)) {
        Blockly.Events.disable();
        try {
            palette.newBlock(type);
        } finally {
            Blockly.Events.enable();
        }
    }
    const workspace = new Blockly.Workspace();
    page.project.load(Blockly, workspace, {targets: [{blocks: {w: {opcode: 'tumbo_vert_wait_seconds', topLevel: true,
        fields: {SECONDS: 2}}}}]});
    const changes = [];
    workspace.addChangeListener((event) => changes.push(event.type));
    workspace.newBlock('controls_if');
    await new Promise((resolve) => setTimeout(resolve, 10)); // the editor fires its events a moment later
    assert.deepEqual(changes, [Blockly.Events.BLOCK_CREATE]);
    palette.dispose();
    workspace.dispose();
});
