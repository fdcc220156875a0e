// A workspace as a project and back. A project is {"targets":[{"blocks":{id: block}}]} with one "opcode" member per
// block, each block naming its parent, its next block and the blocks in its inputs by id, so that the app can count
// the blocks without knowing the editor.
(function (exports, page) {
    'use strict';

    const kVersion = 5;

    /// The workspace's blocks as a project object.
    function fromWorkspace(Blockly, workspace, grammar) {
        const blocks = {};
        const add = (state, parent) => {
            const block = {opcode: state.type, parent: parent || null, next: null, inputs: {}, fields: {}};
            if (!parent) {
                block.topLevel = true;
                block.x = Math.round(state.x || 0);
                block.y = Math.round(state.y || 0);
            }
            blocks[state.id] = block;
            for (const [name, value] of Object.entries(state.fields || {}))
                block.fields[name] = value;
            if (state.extraState !== undefined)
                block.extraState = state.extraState;
            for (const [name, input] of Object.entries(state.inputs || {})) {
                if (input.block)
                    block.inputs[name] = add(input.block, state.id);
            }
            if (state.next && state.next.block)
                block.next = add(state.next.block, state.id);
            return state.id;
        };
        const saved = Blockly.serialization.blocks;
        for (const top of workspace.getTopBlocks(true))
            add(saved.save(top, {addCoordinates: true, addNextBlocks: true}), null);
        return {targets: [{name: 'Tumbo', blocks}], meta: {grammar, version: kVersion}};
    }

    /// The editor's state of a project's blocks; blocks of kinds that the editor does not know are left out, with
    /// whatever hangs below them, and counted.
    function toEditorState(Blockly, project) {
        const blocks = (project && project.targets && project.targets[0] && project.targets[0].blocks) || {};
        let skipped = 0;
        const seen = new Set();
        const state = (id) => {
            const block = blocks[id];
            if (!block || seen.has(id) || typeof block.opcode !== 'string' || !Blockly.Blocks[block.opcode]) {
                if (block)
                    skipped++;
                return null;
            }
            seen.add(id);
            const made = {type: block.opcode, id};
            if (block.fields && Object.keys(block.fields).length)
                made.fields = Object.assign({}, block.fields);
            if (block.extraState !== undefined)
                made.extraState = block.extraState;
            const inputs = {};
            for (const [name, child] of Object.entries(block.inputs || {})) {
                const inner = state(child);
                if (inner)
                    inputs[name] = {block: inner};
            }
            if (Object.keys(inputs).length)
                made.inputs = inputs;
            const next = block.next && state(block.next);
            if (next)
                made.next = {block: next};
            return made;
        };
        const tops = [];
        for (const [id, block] of Object.entries(blocks)) {
            if (!block || !block.topLevel)
                continue;
            const top = state(id);
            if (top)
                tops.push(Object.assign(top, {x: Number(block.x) || 0, y: Number(block.y) || 0}));
        }
        return {state: {blocks: {languageVersion: 0, blocks: tops}}, skipped};
    }

    /// Puts a project on the workspace in place of what was there; gives the number of blocks left out.
    function load(Blockly, workspace, project) {
        const {state, skipped} = toEditorState(Blockly, project);
        Blockly.Events.disable();
        try {
            workspace.clear();
            Blockly.serialization.workspaces.load(state, workspace, {recordUndo: false});
        } finally {
            Blockly.Events.enable();
        }
        return skipped;
    }

    exports.project = {fromWorkspace, toEditorState, load, version: kVersion};
})(typeof module !== 'undefined' ? module.exports : window.TumboPage,
   typeof module !== 'undefined' ? {} : window.TumboPage);
