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

    // What a child's project stays within. Past these the editor takes many seconds to lay a project out, or runs out
    // of stack: 1000 blocks take some 4 s to open, a chain 400 deep 1.3 s, one 1000 deep never opens. The page lets
    // nobody make more blocks than it opens. No child drags a block further out than `coordinate`; past it the editor's
    // arithmetic of the workspace's size runs out of room and every position becomes NaN.
    const kLimits = {blocks: 1000, depth: 250, elseIfs: 50, coordinate: 100000};

    /// A block's place on the workspace is absent, or a number within the workspace's bounds.
    const isPlaceable = (value) => value === undefined || value === null ||
        (typeof value === 'number' || typeof value === 'string' && value.trim() !== '') &&
        Math.abs(Number(value)) <= kLimits.coordinate;

    // What a block may say of its own shape beyond its fields, by kind; any other kind says nothing.
    const kExtraStates = {
        controls_if: {
            elseIfCount: (value) => Number.isInteger(value) && value >= 0 && value <= kLimits.elseIfs,
            hasElse: (value) => typeof value === 'boolean',
        },
    };

    const blocksOf = (project) => {
        const target = project && Array.isArray(project.targets) ? project.targets[0] : null;
        const blocks = target && target.blocks;
        return blocks && typeof blocks === 'object' ? blocks : {};
    };
    const isUsable = (Blockly, block) => !!block && typeof block.opcode === 'string' &&
        Object.prototype.hasOwnProperty.call(Blockly.Blocks, block.opcode);
    const childrenOf = (block) => {
        const inputs = block.inputs && typeof block.inputs === 'object' ? Object.values(block.inputs) : [];
        return block.next ? [...inputs, block.next] : inputs;
    };

    function extraStateFault(block) {
        if (block.extraState === undefined || block.extraState === null)
            return '';
        const allowed = kExtraStates[block.opcode];
        if (!allowed || typeof block.extraState !== 'object' || Array.isArray(block.extraState))
            return `a ${block.opcode} block has parts that it cannot have`;
        for (const [name, value] of Object.entries(block.extraState)) {
            if (!allowed[name] || !allowed[name](value))
                return `a ${block.opcode} block has ${name} ${JSON.stringify(value).slice(0, 20)}`;
        }
        return '';
    }

    /// Why the page will not open a project, or '' when it will. The blocks are walked in the order in which the
    /// editor's state is made of them, without recursion, so that a project of any depth is looked at safely.
    function refusal(Blockly, project) {
        const blocks = blocksOf(project);
        const count = Object.keys(blocks).length;
        if (count > kLimits.blocks)
            return `${count} blocks, more than ${kLimits.blocks}`;
        for (const block of Object.values(blocks)) {
            if (block && !(isPlaceable(block.x) && isPlaceable(block.y)))
                return 'a block placed beyond the workspace';
        }
        const seen = new Set();
        const stack = Object.entries(blocks).filter(([, block]) => block && block.topLevel).reverse()
            .map(([id]) => [id, 1]);
        while (stack.length) {
            const [id, depth] = stack.pop();
            const block = blocks[id];
            if (seen.has(id) || !isUsable(Blockly, block))
                continue;
            seen.add(id);
            if (depth > kLimits.depth)
                return `blocks nested deeper than ${kLimits.depth}`;
            const fault = extraStateFault(block);
            if (fault)
                return fault;
            for (const child of childrenOf(block).reverse())
                stack.push([child, depth + 1]);
        }
        return '';
    }

    // The same of a project of the oldest kind, in the attributes of its blocks' <mutation>.
    const kXmlMutations = {
        controls_if: {
            elseif: (value) => /^\d+$/.test(value) && Number(value) <= kLimits.elseIfs,
            else: (value) => value === '0' || value === '1',
        },
    };

    /// Why the page will not open a project of the oldest kind, given as the document of its XML, or ''.
    function xmlRefusal(dom) {
        let count = 0;
        const stack = [[dom, 0]];
        while (stack.length) {
            const [node, depth] = stack.pop();
            const tag = String(node.nodeName || '').toLowerCase();
            const isBlock = tag === 'block' || tag === 'shadow';
            if (isBlock && ++count > kLimits.blocks)
                return `more than ${kLimits.blocks} blocks`;
            if (isBlock && !['x', 'y'].every((axis) => isPlaceable(node.getAttribute(axis))))
                return 'a block placed beyond the workspace';
            if (depth > kLimits.depth)
                return `blocks nested deeper than ${kLimits.depth}`;
            if (tag === 'mutation') {
                const allowed = kXmlMutations[node.parentNode && node.parentNode.getAttribute('type')];
                for (const attribute of Array.from(node.attributes || [])) {
                    if (!allowed || !allowed[attribute.name] || !allowed[attribute.name](attribute.value))
                        return `a block has ${attribute.name} ${String(attribute.value).slice(0, 20)}`;
                }
            }
            for (const child of Array.from(node.childNodes || []))
                stack.push([child, depth + (isBlock ? 1 : 0)]);
        }
        return '';
    }

    // A shipped project's say block holds a key of the page's texts, so that the robot says it in the child's language.
    const spoken = (value) => typeof value === 'string' && value.startsWith('say.') && page.strings.has(value) ?
        page.strings.get(value) : value;

    /// The editor's state of a project's blocks; blocks of kinds that the editor does not know are left out, with
    /// whatever hangs below them, and counted.
    function toEditorState(Blockly, project) {
        const blocks = blocksOf(project);
        let skipped = 0;
        const seen = new Set();
        const state = (id) => {
            const block = blocks[id];
            if (seen.has(id) || !isUsable(Blockly, block)) {
                if (block)
                    skipped++;
                return null;
            }
            seen.add(id);
            const made = {type: block.opcode, id};
            if (block.fields && Object.keys(block.fields).length)
                made.fields = Object.fromEntries(Object.entries(block.fields).map(([name, value]) =>
                    [name, spoken(value)]));
            if (block.extraState !== undefined)
                made.extraState = block.extraState;
            const inputs = {};
            for (const [name, child] of Object.entries(typeof block.inputs === 'object' && block.inputs || {})) {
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

    /// A project that the page does not open; the workspace is left empty.
    class Unreadable extends Error {}

    /// Puts a project on the workspace in place of what was there; gives the number of blocks left out. A project
    /// beyond the limits, or one that the editor refuses, throws `Unreadable` and leaves the workspace empty rather
    /// than holding part of it.
    function load(Blockly, workspace, project) {
        const reason = refusal(Blockly, project);
        Blockly.Events.disable();
        try {
            workspace.clear();
            if (reason)
                throw new Unreadable(reason);
            const {state, skipped} = toEditorState(Blockly, project);
            try {
                Blockly.serialization.workspaces.load(state, workspace, {recordUndo: false});
            } catch (error) {
                workspace.clear();
                throw new Unreadable(String(error && error.message || error));
            }
            return skipped;
        } finally {
            Blockly.Events.enable();
        }
    }

    exports.project = {fromWorkspace, toEditorState, refusal, xmlRefusal, load, Unreadable, limits: kLimits, version: kVersion};
})(typeof module !== 'undefined' ? module.exports : window.TumboPage,
   typeof module !== 'undefined' ? require('./strings.js') : window.TumboPage);
