// The page's side of the conversation with the app: requests go out as {"messages":[…]} through the channel that the
// app gives the page, and the app answers a block's request by calling window.resolveCommands[requestId]().
(function (exports) {
    'use strict';

    // The app reads each member as this type, and refuses the whole message when one of them is of another.
    const kMemberTypes = {
        requestId: 'int', command: 'string',
        argString: 'string', argString2: 'string', argString3: 'string', argUUID: 'string',
        argInt: 'int', argUInt: 'uint', argUInt2: 'uint', argUInt3: 'uint', argUInt4: 'uint', argUInt5: 'uint',
        argFloat: 'float', argFloat2: 'float', argFloat3: 'float', argFloat4: 'float',
        argBool: 'bool', argBool2: 'bool', argBool3: 'bool',
    };

    const kIsOfType = {
        string: (v) => typeof v === 'string',
        int: (v) => Number.isInteger(v) && v >= -2147483648 && v <= 2147483647,
        uint: (v) => Number.isInteger(v) && v >= 0 && v <= 4294967295,
        float: (v) => typeof v === 'number' && Number.isFinite(v) && Math.abs(v) <= 3.4e38,
        bool: (v) => typeof v === 'boolean',
    };

    /// Throws on a member that the app does not know or would read as another type.
    function checkRequest(request) {
        for (const [name, value] of Object.entries(request)) {
            const type = kMemberTypes[name];
            if (!type)
                throw new TypeError(`A request has no member ${name}`);
            if (!kIsOfType[type](value))
                throw new TypeError(`${request.command}: ${name} must be ${type}, not ${JSON.stringify(value)}`);
        }
        return request;
    }

    // The page's numbers, made into what a member of that type can carry.
    const toInt = (v) => Math.max(-2147483648, Math.min(2147483647, Math.round(Number(v) || 0)));
    const toUInt = (v) => Math.max(0, Math.min(4294967295, Math.round(Number(v) || 0)));
    const toFloat = (v) => {
        const n = Number(v);
        return Number.isFinite(n) ? Math.max(-3.4e38, Math.min(3.4e38, n)) : 0;
    };

    /// "#rrggbb" as the app's colour, 0xRRGGBBAA, fully opaque.
    function toColour(text) {
        const match = /^#?([0-9a-f]{6})$/i.exec(String(text));
        return match ? (parseInt(match[1], 16) * 256 + 255) >>> 0 : 255;
    }

    class Bridge {
        /// `channel.postMessage(text)` reaches the app.
        constructor(channel) {
            this._channel = channel;
            this._nextId = 1;
            this._waiting = new Map();
            this._callbacks = {};
            this._nextCallback = 1;
        }

        /// Tells the app that the page has set up everything that it calls. The app answers nothing before, and
        /// keeps its own scripts until then.
        ready() {
            if (this._channel.ready)
                this._channel.ready();
        }

        /// Sends one request, for which no answer comes.
        send(command, members = {}) {
            const request = checkRequest(Object.assign({requestId: this._nextId++, command}, members));
            this._channel.postMessage(JSON.stringify({messages: [request]}));
            return request.requestId;
        }

        /// Sends a block's request: true when the app has answered it, false when the page stopped waiting.
        request(command, members = {}) {
            const requestId = this._nextId;
            const answered = new Promise((resolve) => this._waiting.set(requestId, resolve));
            this.send(command, members);
            return answered;
        }

        /// The app's answer. An answer to a request that nobody waits for any more is welcome and changes nothing.
        resolve(requestId) {
            const resolve = this._waiting.get(Number(requestId));
            if (!resolve)
                return;
            this._waiting.delete(Number(requestId));
            resolve(true);
        }

        /// Stops waiting for every answer: the app drops requests that it holds back when a program starts or stops.
        dropWaiting() {
            const waiting = [...this._waiting.values()];
            this._waiting.clear();
            for (const resolve of waiting)
                resolve(false);
        }

        get waitingCount() { return this._waiting.size; }

        /// A function that the app can call back by the name given, which is a plain dotted name.
        callback(name, fn) {
            this._callbacks[name] = fn;
            return `TumboCallbacks.${name}`;
        }

        /// What `window.resolveCommands` and `window.TumboCallbacks` are: an unknown id or name calls nothing.
        answerTable() {
            return new Proxy({}, {get: (_, id) => () => this.resolve(id)});
        }
        callbackTable() {
            return new Proxy(this._callbacks, {get: (callbacks, name) => callbacks[name] || (() => {})});
        }
    }

    // A project that came from outside while a workspace was open, held for the projects page that comes next in
    // this web view. Where the page has no storage it is simply not marked.
    const kFreshImport = 'tumbo.freshImport';
    const freshImport = {
        keep(uuid) {
            try {
                sessionStorage.setItem(kFreshImport, String(uuid).toLowerCase());
            } catch (_) {
                // unmarked
            }
        },
        take() {
            try {
                const uuid = sessionStorage.getItem(kFreshImport) || '';
                sessionStorage.removeItem(kFreshImport);
                return uuid;
            } catch (_) {
                return '';
            }
        },
    };

    exports.Bridge = Bridge;
    exports.freshImport = freshImport;
    exports.checkRequest = checkRequest;
    exports.toInt = toInt;
    exports.toUInt = toUInt;
    exports.toFloat = toFloat;
    exports.toColour = toColour;
})(typeof module !== 'undefined' ? module.exports : (window.TumboPage = window.TumboPage || {}));
