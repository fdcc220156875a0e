// Keeps the project on the workspace saved: every change goes to the app soon after it is made, since the app may
// close the page without asking. A new project is sent without an id once; the id that the app gives it is used
// from then on. A shipped project becomes the child's own copy at its first change.
(function (exports) {
    'use strict';

    const kSaveDelay_ms = 300;

    class Keeper {
        /// `projectJson()` gives the workspace's project as text; `onNameChanged(name)` shows a new name.
        constructor(bridge, projectJson, options = {}) {
            this._bridge = bridge;
            this._projectJson = projectJson;
            this._onNameChanged = options.onNameChanged || (() => {});
            this._later = options.later || ((fn, ms) => setTimeout(fn, ms));
            this._remixName = options.remixName || ((name) => name);
            this.uuid = '';
            this.name = '';
            this.source = 'user';
            this.canSave = false;
            this._isCreating = false;
            this._isDirty = false;
            this._isScheduled = false;
            this._unanswered = 0;
            this._whenSaved = [];
        }

        /// What the workspace now shows. `source` is "user", "sample" or "featured"; a project that could not be
        /// read is never saved over.
        open({uuid = '', name = '', source = 'user', canSave = true}) {
            Object.assign(this, {uuid, name, source, canSave});
            this._isDirty = false;
        }

        get isShipped() { return this.source !== 'user'; }
        get isSaved() { return !this._isDirty && !this._isCreating && this._unanswered === 0; }

        changed() {
            if (!this.canSave)
                return;
            this._isDirty = true;
            if (this.isShipped) {
                this.remix(this._remixName(this.name));
                return;
            }
            if (!this._isScheduled) {
                this._isScheduled = true;
                this._later(() => {
                    this._isScheduled = false;
                    this.save();
                }, kSaveDelay_ms);
            }
        }

        /// Sends what has changed now.
        save() {
            if (!this._isDirty || !this.canSave || this.isShipped || this._isCreating)
                return;
            this._isDirty = false;
            this._isCreating = this.uuid === '';
            this._unanswered++;
            this._bridge.send('tumboSaveUserProject', {argUUID: this.uuid, argString: this._projectJson()});
        }

        /// Runs `fn` once everything is saved and the project has its id.
        whenSaved(fn) {
            this.save();
            if (this.isSaved)
                fn();
            else
                this._whenSaved.push(fn);
        }

        /// The same, for what needs the project to be one of the child's own with an id: it is saved first.
        whenStored(fn) {
            if (!this.isShipped && this.uuid === '' && !this._isCreating)
                this._isDirty = true;
            this.whenSaved(fn);
        }

        remix(name) {
            if (this.source === 'user')
                this.save();
            this._isDirty = false;
            this.canSave = false; // Until the copy is the workspace's project.
            this._bridge.send('tumboRequestToRemixProject', {argString: String(name), argString2: this.source,
                argString3: this._projectJson(), argUUID: this.uuid});
        }

        // The app's answers.
        newProjectCreated(uuid, name) {
            this._isCreating = false;
            this.uuid = String(uuid);
            this.name = String(name);
            this._onNameChanged(this.name);
        }
        saveProjectCompleted() {
            this._unanswered = Math.max(0, this._unanswered - 1);
            if (this._isDirty)
                this.save();
            if (this.isSaved)
                for (const fn of this._whenSaved.splice(0))
                    fn();
        }
        remixed(uuid, name) {
            this.open({uuid: String(uuid), name: String(name), source: 'user', canSave: true});
            this._onNameChanged(this.name);
        }
        renamed(name) {
            this.name = String(name);
            this._onNameChanged(this.name);
        }
    }

    exports.Keeper = Keeper;
})(typeof module !== 'undefined' ? module.exports : (window.TumboPage = window.TumboPage || {}));
