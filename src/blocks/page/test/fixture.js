// A headless workspace with the page's blocks, a runner on it, and a pretend app that records every request and
// answers block requests when the test says so.
'use strict';

const Blockly = require('blockly');
const page = Object.assign({}, require('../web/js/bridge.js'), require('../web/js/strings.js'),
    require('../web/js/catalog.js'), require('../web/js/project.js'), require('../web/js/runner.js'), require('../web/js/keeper.js'));

page.catalog.defineBlocks(Blockly);

class PretendApp {
    constructor() {
        this.requests = [];
    }
    postMessage(text) {
        const {messages} = JSON.parse(text);
        for (const request of messages)
            this.requests.push(request);
    }
    commands() {
        return this.requests.map((r) => r.command);
    }
    last() {
        return this.requests[this.requests.length - 1];
    }
    /// Block requests are those that wait for an answer.
    waiting(bridge) {
        return this.requests.filter((r) => bridge._waiting.has(r.requestId));
    }
}

/// Lets every pending promise and timer of zero length run.
const settle = () => new Promise((resolve) => setImmediate(resolve));
async function settleLong(times = 5) {
    for (let i = 0; i < times; ++i)
        await settle();
}

/// `blocks`: a project's blocks map. Time in the runner passes only when the test says.
function runnerFor(grammar, blocks) {
    const app = new PretendApp();
    const bridge = new page.Bridge(app);
    const workspace = new Blockly.Workspace();
    page.project.load(Blockly, workspace, {targets: [{blocks}]});
    const timers = [];
    const sleep = (ms) => new Promise((resolve) => timers.push({ms, resolve}));
    const runner = new page.Runner(workspace, bridge, grammar, {sleep, frame: settle});
    const answer = async (request) => {
        bridge.resolve(request.requestId);
        await settleLong();
    };
    const answerAll = async () => {
        for (let rounds = 0; rounds < 50 && bridge.waitingCount > 0; ++rounds)
            await answer(app.waiting(bridge)[0]);
    };
    const passTime = async () => {
        for (const timer of timers.splice(0))
            timer.resolve();
        await settleLong();
    };
    return {app, bridge, workspace, runner, answer, answerAll, passTime};
}

/// A chain of blocks in a grammar's way: ["tumbo_drive_forward", {STEPS: 2}] pairs, from a hat.
function chain(grammar, hat, ...steps) {
    const blocks = {hat: {opcode: hat, topLevel: true, x: 0, y: 0}};
    let previous = 'hat';
    steps.forEach(([opcode, fields], i) => {
        const id = `b${i}`;
        blocks[id] = {opcode, parent: previous, fields: fields || {}};
        if (grammar === 'h')
            blocks[previous].inputs = {NEXT: id};
        else
            blocks[previous].next = id;
        previous = id;
    });
    return blocks;
}

module.exports = {Blockly, page, runnerFor, chain, settle, settleLong};
