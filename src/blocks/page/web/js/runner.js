// Runs the programs on a workspace: each script from its hat, block after block, every block that moves the robot
// sent to the app and awaited until the app answers it.
(function (exports, page) {
    'use strict';

    const {catalog} = page;

    /// Thrown through a script when its program has been stopped or started again.
    const kStopped = Symbol('stopped');

    const kStartHats = {h: ['tumbo_when_green_flag', 'tumbo_when_cube_tapped'], v: ['tumbo_vert_when_green_flag']};
    const kEventHat = /^tumbo_event_on_/;

    class Runner {
        /// `options.sleep(ms)` and `options.frame()` give promises; `options.onBlock(id, isRunning)`,
        /// `options.onRunningChanged(isRunning)` and `options.onFinished()`, when a program has run to its end by
        /// itself, let the page show what runs.
        constructor(workspace, bridge, grammar, options = {}) {
            this._workspace = workspace;
            this._bridge = bridge;
            this._grammar = grammar;
            this._sleep = options.sleep || ((ms) => new Promise((resolve) => setTimeout(resolve, ms)));
            this._frame = options.frame || (() => this._sleep(16));
            this._onBlock = options.onBlock || (() => {});
            this._onRunningChanged = options.onRunningChanged || (() => {});
            this._onFinished = options.onFinished || (() => {});
            this._generation = 0;
            this._active = 0;
            this._threads = new Map();
            this._running = false;
            this.state = {};
        }

        get isRunning() { return this._running; }

        /// The green flag: the app hears of it, stops what ran, and the program starts.
        greenFlag() {
            this._dropThreads();
            this._bridge.send('tumboGreenFlag');
            this._bridge.send('tumboStopAll');
            this._bridge.send('tumboScriptStarted');
            this._setRunning(true);
            const starters = this._workspace.getTopBlocks(true).filter((b) => kStartHats[this._grammar].includes(b.type));
            for (const hat of starters)
                this._startThread(hat);
            this._finishWhenIdle();
        }

        /// The stop button.
        stop() {
            this._dropThreads();
            this._bridge.send('tumboStopAll');
            this._bridge.send('tumboScriptStopped');
            this._setRunning(false);
        }

        /// Leaves the program without a word to the app, as when the page goes away.
        abandon() {
            this._dropThreads();
            this._setRunning(false);
        }

        /// The app's event: the hats of that event, and of that cube or any cube, run while the program does.
        startHats(event, argument) {
            if (!this._running)
                return;
            const cube = argument && argument.CUBE_SELECT !== undefined ? String(argument.CUBE_SELECT) : null;
            for (const hat of this._workspace.getTopBlocks(true)) {
                if (hat.type !== event || this._threads.has(hat.id))
                    continue;
                if (cube !== null && hat.getField('CUBE_SELECT') && hat.getFieldValue('CUBE_SELECT') !== cube)
                    continue;
                this._startThread(hat);
            }
        }

        _setRunning(running) {
            if (this._running === running)
                return;
            this._running = running;
            this._onRunningChanged(running);
        }

        _dropThreads() {
            this._generation++;
            this._active = 0;
            this._threads.clear();
            this._bridge.dropWaiting();
        }

        _startThread(hat) {
            const generation = this._generation;
            this._active++;
            const done = this._runScript(hat, generation).catch((error) => {
                if (error !== kStopped)
                    throw error;
            }).finally(() => {
                if (generation !== this._generation)
                    return;
                this._threads.delete(hat.id);
                this._active--;
                this._finishWhenIdle();
            });
            this._threads.set(hat.id, done);
            return done;
        }

        // A program with event hats goes on listening until the stop button; one without ends with its last script.
        _finishWhenIdle() {
            if (!this._running || this._active > 0)
                return;
            if (this._workspace.getTopBlocks(false).some((b) => kEventHat.test(b.type)))
                return;
            this._bridge.send('tumboScriptStopped');
            this._setRunning(false);
            this._onFinished();
        }

        _next(block) {
            return this._grammar === 'h' ? block.getInputTargetBlock('NEXT') : block.getNextBlock();
        }

        async _runScript(hat, generation) {
            const first = this._next(hat);
            if (hat.type === 'tumbo_when_cube_tapped') {
                // The picture grammar's tap hat: the page itself waits for each tap, then runs the chain.
                for (;;) {
                    await this._command(generation, 'tumboWaitForCubeTap', {});
                    await this._runFrom(first, generation);
                }
            }
            await this._runFrom(first, generation);
        }

        async _runFrom(first, generation) {
            for (let block = first; block;) {
                this._check(generation);
                if (block.type === 'tumbo_repeat_forever') {
                    await this._pause(generation);
                    block = first;
                    continue;
                }
                if (!block.isEnabled()) {
                    block = this._next(block);
                    continue;
                }
                this._onBlock(block.id, true);
                try {
                    await this._run(block, generation);
                } finally {
                    this._onBlock(block.id, false);
                }
                block = this._next(block);
            }
        }

        _check(generation) {
            if (generation !== this._generation)
                throw kStopped;
        }

        async _pause(generation) {
            await this._frame();
            this._check(generation);
        }

        async _command(generation, command, members) {
            const answered = await this._bridge.request(command, members);
            this._check(generation);
            if (!answered)
                throw kStopped;
        }

        async _run(block, generation) {
            const entry = catalog.blocks[block.type];
            if (entry && entry.request) {
                const [command, members] = entry.request(block);
                return this._command(generation, command, members || {});
            }
            const control = kControls[block.type];
            if (control)
                return control.call(this, block, generation);
        }

        _body(block, name, generation) {
            return this._runFrom(block.getInputTargetBlock(name), generation);
        }

        /// A reporter's value, read from the world state that the app sends.
        value(block) {
            if (!block)
                return false;
            const entry = catalog.blocks[block.type];
            if (entry && entry.value)
                return entry.value(block, this.state);
            const reporter = kReporters[block.type];
            return reporter ? reporter.call(this, block) : false;
        }

        _input(block, name) {
            return this.value(block.getInputTargetBlock(name));
        }

        _broadcast(block) {
            const name = String(block.getFieldValue('BROADCAST'));
            const started = [];
            for (const hat of this._workspace.getTopBlocks(true)) {
                if (hat.type !== 'event_whenbroadcastreceived' || String(hat.getFieldValue('BROADCAST')) !== name)
                    continue;
                started.push(this._threads.get(hat.id) || this._startThread(hat));
            }
            return Promise.all(started);
        }
    }

    // The page's own blocks, run with the runner as `this`.
    const kControls = {
        async tumbo_wait_seconds(block, generation) {
            await this._sleep(Math.max(0, Number(block.getFieldValue('SECONDS')) || 0) * 1000);
            this._check(generation);
        },
        async tumbo_vert_wait_seconds(block, generation) {
            return kControls.tumbo_wait_seconds.call(this, block, generation);
        },
        async tumbo_vert_forever(block, generation) {
            for (;;) {
                await this._body(block, 'DO', generation);
                await this._pause(generation);
            }
        },
        async controls_repeat(block, generation) {
            const times = Math.max(0, Math.floor(Number(block.getFieldValue('TIMES')) || 0));
            for (let i = 0; i < times; ++i) {
                await this._body(block, 'DO', generation);
                await this._pause(generation);
            }
        },
        async controls_whileUntil(block, generation) {
            const until = block.getFieldValue('MODE') === 'UNTIL';
            while (Boolean(this._input(block, 'BOOL')) !== until) {
                await this._body(block, 'DO', generation);
                await this._pause(generation);
            }
        },
        async controls_if(block, generation) {
            for (let i = 0; block.getInput('IF' + i); ++i) {
                if (this._input(block, 'IF' + i))
                    return this._body(block, 'DO' + i, generation);
            }
            if (block.getInput('ELSE'))
                return this._body(block, 'ELSE', generation);
        },
        async event_broadcast(block) {
            this._broadcast(block);
        },
        async event_broadcastandwait(block, generation) {
            await this._broadcast(block);
            this._check(generation);
        },
    };

    const kCompare = {EQ: (a, b) => a == b, NEQ: (a, b) => a != b, LT: (a, b) => a < b, LTE: (a, b) => a <= b,
        GT: (a, b) => a > b, GTE: (a, b) => a >= b};

    const kReporters = {
        logic_compare(block) {
            const compare = kCompare[block.getFieldValue('OP')] || kCompare.EQ;
            return compare(this._input(block, 'A'), this._input(block, 'B'));
        },
        logic_operation(block) {
            const a = Boolean(this._input(block, 'A'));
            return block.getFieldValue('OP') === 'OR' ? a || Boolean(this._input(block, 'B')) :
                a && Boolean(this._input(block, 'B'));
        },
        logic_negate(block) { return !this._input(block, 'BOOL'); },
        logic_boolean(block) { return block.getFieldValue('BOOL') === 'TRUE'; },
        math_number(block) { return Number(block.getFieldValue('NUM')) || 0; },
    };

    exports.Runner = Runner;
})(typeof module !== 'undefined' ? module.exports : window.TumboPage,
   typeof module !== 'undefined' ? require('./catalog.js') : window.TumboPage);
