// The workspace page of either grammar: the editor, its bar, the program's run and stop, the project's menu, and the
// functions that the app calls. Everything that a child typed or a project holds is shown as text, never as markup.
(function (page) {
    'use strict';

    const query = new URLSearchParams(location.search);
    const grammar = document.body.dataset.grammar; // "h" or "v"
    // Both grammars share one page, but only the picture grammar has a tutorial and challenges.
    if (grammar !== 'h') {
        for (const id of ['help', 'challenges'])
            document.getElementById(id).remove();
    }
    page.strings.setLocale(query.get('locale') || 'en-US');
    const t = (key, ...args) => page.strings.get(key, ...args);

    const bridge = new page.Bridge(window.tumbo || {postMessage: (text) => console.log('no app:', text)});
    window.resolveCommands = bridge.answerTable();
    window.TumboCallbacks = bridge.callbackTable();

    const reportError = (message) => {
        try {
            bridge.send('tumboLumError', {argString: 'BlockPage.Error', argString2: String(message).slice(0, 500)});
        } catch (_) {
            // Nothing more can be said.
        }
    };
    window.addEventListener('error', (event) => reportError(event.message));
    window.addEventListener('unhandledrejection', (event) => reportError(event.reason && event.reason.stack ||
        event.reason));

    // The editor, its blocks at least 120 of the app's units high.
    page.catalog.defineBlocks(Blockly);
    const unit = Math.min(window.innerWidth / 1920, window.innerHeight / 1080);
    const theme = Blockly.Theme.defineTheme('tumbo', {
        base: Blockly.Themes.Classic,
        fontStyle: {family: 'Quicksand, MotoyaLMaru, sans-serif', weight: 'bold', size: 14},
        componentStyles: {workspaceBackgroundColour: '#FFF6E8', toolboxBackgroundColour: '#2B2A66',
            toolboxForegroundColour: '#FFFFFF', flyoutBackgroundColour: '#3D3A85', flyoutOpacity: 0.96,
            scrollbarColour: '#9C8CFF', scrollbarOpacity: 0.6, insertionMarkerColour: '#23204A'},
    });
    const workspace = Blockly.inject('workspace', {
        toolbox: page.catalog.toolboxOf(grammar), renderer: 'zelos', theme, sounds: false, trashcan: false,
        media: 'lib/blockly/media/',
        // Fields are edited in place, on the block, never in a browser's prompt.
        modalInputs: false, maxBlocks: page.project.limits.blocks,
        horizontalLayout: grammar === 'h', toolboxPosition: grammar === 'h' ? 'end' : 'start',
        move: {scrollbars: true, drag: true, wheel: true},
        zoom: {controls: false, wheel: false, startScale: Math.max(1, (120 * unit) / 44)},
    });

    // Only a drag brings a block out of the drawer. A tap there, on a block or on one of its fields, adds no copy to
    // the program and opens no list: a child taps a drop-down in the drawer to see its choices.
    const blockClick = Blockly.Gesture.prototype.doBlockClick;
    Blockly.Gesture.prototype.doBlockClick = function (...args) {
        if (this.flyout && this.flyout.autoClose)
            return;
        blockClick.apply(this, args);
    };
    Blockly.Field.prototype.isClickableInFlyout = () => false;

    // A block dropped near a socket snaps into it: a child's drop is rough. The socket is lit meanwhile (the page's
    // style), and one dropped further off lies apart and faded, for it never runs.
    Blockly.config.snapRadius = Blockly.config.connectingSnapRadius = 60;

    function markLooseBlocks() {
        for (const block of workspace.getAllBlocks(false))
            block.getSvgRoot().classList.toggle('loose', !block.getParent() && !page.catalog.isHat(block.type));
    }

    // A program hears a cube's tap only while it runs: the page says so meanwhile.
    const kTapBlocks = new Set(['tumbo_when_cube_tapped', 'tumbo_event_on_cube_tap', 'tumbo_wait_cube_tap',
        'tumbo_vert_wait_cube_tap']);
    function showPlayHint() {
        const waitsForTap = workspace.getAllBlocks(false).some((block) => kTapBlocks.has(block.type));
        const hint = $('play-hint');
        hint.classList.toggle('open', waitsForTap && !(runner && runner.isRunning));
        // Just below Play, which it points at, against the screen's right edge, where a program that starts at the
        // top left seldom reaches. Where blocks stand there, in two lines no wider than Stop, Play and the close
        // button, still below Play; where blocks stand there too, in the workspace's lower right corner.
        hint.classList.remove('narrow');
        hint.style.removeProperty('--narrow');
        const play = $('run').getBoundingClientRect();
        const margin = 24 * unit;
        const metrics = workspace.getMetricsManager();
        const bottom = $('workspace').offsetTop + metrics.getAbsoluteMetrics().top + metrics.getViewMetrics(false).height;
        const right = innerWidth - margin - (workspace.scrollbar ? 16 * unit : 0);
        const blocks = workspace.getTopBlocks(false).map((block) => block.getSvgRoot().getBoundingClientRect());
        const isClear = ({left, top, width, height}) => !blocks.some((box) => box.left < left + width &&
            left < box.right && box.top < top + height && top < box.bottom);
        const belowPlay = () => ({left: right - hint.offsetWidth, top: $('workspace').offsetTop + margin,
            width: hint.offsetWidth, height: hint.offsetHeight, tip: right - play.left - play.width / 2});
        let place = belowPlay();
        if (!isClear(place)) {
            hint.classList.add('narrow');
            hint.style.setProperty('--narrow', `${right - $('stop').getBoundingClientRect().left}px`);
            place = belowPlay();
        }
        if (!isClear(place)) {
            hint.classList.remove('narrow');
            place = {left: right - hint.offsetWidth, top: bottom - margin - hint.offsetHeight, tip: 0};
        }
        hint.style.left = `${Math.max(margin, place.left)}px`;
        hint.style.top = `${place.top}px`;
        hint.classList.toggle('pointing', place.tip > 0);
        hint.style.setProperty('--tip', `${place.tip}px`);
    }
    window.addEventListener('resize', () => showPlayHint());

    // The bar.
    const $ = (id) => document.getElementById(id);
    const nameLabel = $('project-name');
    // The name has the room that the buttons leave; a long one gets smaller letters before its end is cut off.
    const kNameSizes = [60, 52, 44];
    const fitName = () => {
        for (const size of kNameSizes) {
            nameLabel.style.fontSize = `calc(${size} * var(--u))`;
            if (nameLabel.scrollWidth <= nameLabel.clientWidth)
                return;
        }
    };
    const showName = (name) => {
        nameLabel.textContent = page.strings.has(name) ? t(name) : name;
        fitName();
    };
    window.addEventListener('resize', fitName);
    for (const element of document.querySelectorAll('[data-text]'))
        element.textContent = t(element.dataset.text);

    const runner = new page.Runner(workspace, bridge, grammar, {
        onBlock: (id, isRunning) => workspace.highlightBlock(isRunning ? id : null),
        onRunningChanged: (isRunning) => {
            document.body.classList.toggle('running', isRunning);
            showPlayHint();
        },
        onFinished: () => toast(t('workspace.finished')),
    });
    const projectJson = () => JSON.stringify(page.project.fromWorkspace(Blockly, workspace,
        grammar === 'h' ? 'horizontal' : 'vertical'));
    const keeper = new page.Keeper(bridge, projectJson, {onNameChanged: showName,
        remixName: (name) => t('workspace.remixName', page.strings.has(name) ? t(name) : name)});

    // The gear's bubble of "if" stands wholly in what the workspace shows, beside the category column rather than
    // behind it, wherever its block stands: the editor lays it out beside its block alone, even where that leaves part
    // of it out of sight. Of the places beside each side of the block, each moved into sight, it takes the one that
    // covers least of its block, and then stays in sight as parts go into it. Where it cannot fit, its start, with the
    // parts to drag, stays in sight.
    function keepBubbleInSight(bubble, block, isOpening) {
        if (bubble.getWorkspace().isDragging())
            return;
        const view = workspace.getMetricsManager().getViewMetrics(true);
        const bar = Blockly.Scrollbar.scrollbarThickness / workspace.scale;
        const box = bubble.getBoundingRectangle();
        const width = box.right - box.left;
        const height = box.bottom - box.top;
        const into = (start, size, first, room) => Math.max(first, Math.min(start, first + room - size));
        const inSight = ([x, y]) => [into(x, width, view.left, view.width - bar),
            into(y, height, view.top, view.height - bar)];
        const own = block.getBoundingRectangle();
        const gap = 8;
        const beside = [[box.left, own.bottom + gap], [own.right + gap, box.top], [box.left, own.top - height - gap],
            [own.left - width - gap, box.top]];
        const covered = ([x, y]) => Math.max(0, Math.min(x + width, own.right) - Math.max(x, own.left)) *
            Math.max(0, Math.min(y + height, own.bottom) - Math.max(y, own.top));
        const places = [[box.left, box.top], ...(isOpening ? beside : [])].map(inSight);
        const [x, y] = places.reduce((best, place) => (covered(place) < covered(best) ? place : best));
        if (x !== box.left || y !== box.top)
            bubble.moveDuringDrag(new Blockly.utils.Coordinate(x, y));
    }
    workspace.addChangeListener((event) => {
        if (event.type !== Blockly.Events.BUBBLE_OPEN || !event.isOpen || event.bubbleType !== 'mutator')
            return;
        const block = workspace.getBlockById(event.blockId);
        const bubble = block && block.getIcon(Blockly.icons.MutatorIcon.TYPE).getBubble();
        if (!bubble)
            return;
        keepBubbleInSight(bubble, block, true);
        bubble.addWorkspaceChangeListener(() => keepBubbleInSight(bubble, block, false));
    });

    let loaded = false;
    workspace.addChangeListener((event) => {
        if ([Blockly.Events.BLOCK_MOVE, Blockly.Events.BLOCK_CREATE, Blockly.Events.BLOCK_DELETE].includes(event.type)) {
            markLooseBlocks();
            showPlayHint();
        }
        if (!event.isUiEvent && event.type !== Blockly.Events.FINISHED_LOADING && loaded)
            keeper.changed();
    });

    $('run').addEventListener('click', () => {
        keeper.save();
        runner.greenFlag();
    });
    $('stop').addEventListener('click', () => runner.stop());
    $('projects').addEventListener('click', () => leave(() => bridge.send('tumboLoadProjectPage')));
    $('quit').addEventListener('click', () => leave(() => bridge.send('tumboSaveOnQuitCompleted')));

    function leave(then) {
        if (runner.isRunning)
            runner.stop();
        keeper.whenSaved(then);
    }

    // The project's menu.
    const menu = $('menu');
    $('more').addEventListener('click', () => menu.classList.toggle('open'));
    const onMenu = (id, fn) => $(id).addEventListener('click', () => {
        menu.classList.remove('open');
        fn();
    });
    onMenu('rename', () => ask(t('workspace.renameTitle'), nameLabel.textContent, (name) => keeper.whenStored(() => {
        if (keeper.isShipped)
            return keeper.remix(name);
        bridge.send('tumboRequestToRenameProject', {argString: bridge.callback('renamed', (done) => keeper.renamed(done)),
            argString2: name, argUUID: keeper.uuid});
    }), () => {}, true));
    onMenu('remix', () => keeper.whenStored(() => keeper.remix(t('workspace.remixName', nameLabel.textContent))));
    // The app answers whether the file was written.
    onMenu('export', () => keeper.whenSaved(() => {
        bridge.send('tumboExportProject', {argString: keeper.source, argUUID: keeper.uuid,
            argString2: projectJson(),
            argString3: bridge.callback('shared', (done) => toast(t(done === 'True' ? 'workspace.shared' :
                'workspace.shareFailed')))});
    }));
    const deleteAsk = () => t('workspace.deleteAsk', page.strings.shortened(nameLabel.textContent));
    onMenu('delete', () => confirmThen(deleteAsk(), () => keeper.whenSaved(() => {
        runner.abandon();
        if (keeper.uuid && !keeper.isShipped)
            bridge.send('tumboDeleteUserProject', {argString: keeper.uuid});
        bridge.send('tumboLoadProjectPage');
    })));

    // Small dialogs, all text. The editor asks through them too, so that no browser dialog ever opens.
    /// `isName`: the answer is a project's name, which the field holds to what the app keeps of one as it is typed.
    function ask(title, value, done, cancelled = () => {}, isName = false) {
        const dialog = $('ask');
        $('ask-title').textContent = title;
        const field = $('ask-field');
        field.value = value;
        field.oninput = isName ? () => keepTypable(field) : null;
        if (isName)
            field.removeAttribute('maxlength'); // it would count what is then left out
        else
            field.maxLength = kLongestName;
        $('ask-hint').classList.remove('open');
        dialog.classList.add('open');
        field.focus();
        $('ask-ok').onclick = () => {
            dialog.classList.remove('open');
            if (field.value.trim())
                done(field.value.trim());
            else
                cancelled();
        };
        $('ask-cancel').onclick = () => {
            dialog.classList.remove('open');
            cancelled();
        };
    }
    const kLongestName = 40;
    let hintTimer = 0;
    function keepTypable(field) {
        const cursor = field.selectionStart;
        const tail = page.strings.typable(field.value.slice(cursor));
        const head = page.strings.typable(field.value.slice(0, cursor));
        const isRefused = head.length + tail.length < field.value.length;
        const kept = head.slice(0, Math.max(0, kLongestName - tail.length));
        if (kept.length + tail.length === field.value.length)
            return;
        field.value = kept + tail;
        field.setSelectionRange(kept.length, kept.length);
        if (!isRefused)
            return;
        const hint = $('ask-hint');
        hint.textContent = t('workspace.nameRefused');
        hint.classList.add('open');
        clearTimeout(hintTimer);
        hintTimer = setTimeout(() => hint.classList.remove('open'), 2500);
    }
    function confirmThen(question, done, cancelled = () => {}) {
        const dialog = $('confirm');
        $('confirm-text').textContent = question;
        dialog.classList.add('open');
        $('confirm-ok').onclick = () => {
            dialog.classList.remove('open');
            done();
        };
        $('confirm-cancel').onclick = () => {
            dialog.classList.remove('open');
            cancelled();
        };
    }
    Blockly.dialog.setAlert((message, then) => {
        toast(message);
        if (then)
            then();
    });
    Blockly.dialog.setConfirm((message, then) => confirmThen(message, () => then(true), () => then(false)));
    Blockly.dialog.setPrompt((message, value, then) => ask(message, value, then, () => then(null)));
    let toastTimer = 0;
    function toast(text) {
        const note = $('toast');
        note.textContent = text;
        note.classList.add('open');
        clearTimeout(toastTimer);
        toastTimer = setTimeout(() => note.classList.remove('open'), 2500);
    }

    // Cards that step through slides: the tutorial of the picture grammar and its challenges.
    function cards(kind, count, onOpen, onClose, onSlide) {
        const card = $('cards');
        let slide = 1;
        const show = () => {
            $('cards-text').textContent = page.words.wrapped(t(`${kind}.${slide}`), page.strings.locale);
            $('cards-count').textContent = `${slide} / ${count}`;
            $('cards-back').disabled = slide === 1;
            $('cards-next').textContent = slide === count ? t('workspace.ok') : t('workspace.next');
        };
        const close = () => {
            card.classList.remove('open');
            onClose();
        };
        $('cards-back').onclick = () => {
            slide = Math.max(1, slide - 1);
            onSlide(slide);
            show();
        };
        $('cards-next').onclick = () => {
            if (slide === count)
                return close();
            slide++;
            onSlide(slide);
            show();
        };
        $('cards-close').onclick = close;
        onOpen((at) => {
            slide = Math.min(count, Math.max(1, Number(at) || 1));
            show();
        });
        show();
        card.classList.add('open');
    }
    const openTutorial = () => cards('tutorial', 3, () => bridge.send('tumboTutorialOpen'),
        () => bridge.send('tumboTutorialClose'), () => {});
    const openChallenges = () => cards('challenge', 3, (goTo) => {
        bridge.send('tumboChallengesOpen');
        bridge.send('tumboGetChallengeBookmark', {argString: bridge.callback('bookmark', goTo)});
    }, () => bridge.send('tumboChallengesClose'), (slide) => bridge.send('tumboSetChallengeBookmark',
        {argUInt: slide}));
    if ($('help'))
        $('help').addEventListener('click', openTutorial);
    if ($('challenges'))
        $('challenges').addEventListener('click', openChallenges);

    // A program reads from its top left corner.
    function showFromTopLeft() {
        const box = workspace.getBlocksBoundingBox();
        const margin = 60 * unit;
        if (workspace.getTopBlocks(false).length)
            workspace.scroll(-box.left * workspace.scale + margin, -box.top * workspace.scale + margin);
    }

    function put(project, opened) {
        runner.abandon();
        loaded = false;
        let isOpened = true;
        try {
            const skipped = page.project.load(Blockly, workspace, project);
            if (skipped)
                bridge.send('tumboLumWarn', {argString: 'BlockPage.Load', argString2: `${skipped} blocks left out`});
        } catch (error) {
            cannotOpen('BlockPage.OpenJSON', error);
            isOpened = false;
            // The stored project stays as it is; what the child builds here is saved as a new one.
            workspace.clear();
            opened = {uuid: '', name: opened.name, source: 'user'};
        }
        showOpened(opened);
        showFromTopLeft();
        if (isOpened && grammar === 'h' && query.get('showTutorial') === 'true' && !opened.uuid)
            openTutorial();
    }

    /// A project that the page will not show: the child is told, and the project as it is stored is never saved over.
    function cannotOpen(source, error) {
        toast(t('workspace.unreadable'));
        bridge.send('tumboLumWarn', {argString: source, argString2: String(error && error.message || error)});
    }

    /// The app hears that the workspace is ready however its project went.
    function showOpened(opened) {
        keeper.open(opened);
        showName(opened.name);
        markLooseBlocks();
        showPlayHint();
        loaded = true;
        bridge.send('tumboWorkspaceLoaded');
    }

    // What the app calls.
    window.ensureGreenFlagIsOnWorkspaceRequest = () => {
        const hat = grammar === 'h' ? 'tumbo_when_green_flag' : 'tumbo_vert_when_green_flag';
        put({targets: [{blocks: {flag: {opcode: hat, topLevel: true, x: 40, y: 40}}}]}, {uuid: '', name: '', source: 'user'});
        // Stored at once, so that the bar shows the name that the app gives it before the page is seen.
        keeper.whenStored(() => {});
    };
    window.openTumboProjectJSON = (request) => {
        const source = request.isSampleStr === 'true' ? (query.get('isFeaturedProject') === 'true' ? 'featured' :
            'sample') : 'user';
        put(request.projectJSON, {uuid: String(request.projectUUID || ''), name: String(request.projectName || ''),
            source});
    };
    window.openTumboProjectXML = (uuid, name, version, xml, isSample) => {
        // Projects of the oldest kind; one that does not read is shown empty and never saved over, and what the child
        // builds there is saved as a new project.
        let opened = {uuid: String(uuid), name: String(name), source: isSample === 'true' ? 'sample' : 'user'};
        runner.abandon();
        loaded = false;
        Blockly.Events.disable();
        try {
            workspace.clear();
            const dom = Blockly.utils.xml.textToDom(String(xml));
            const reason = page.project.xmlRefusal(dom);
            if (reason)
                throw new page.project.Unreadable(reason);
            Blockly.Xml.domToWorkspace(dom, workspace);
        } catch (error) {
            workspace.clear();
            opened = {uuid: '', name: opened.name, source: 'user'};
            cannotOpen('BlockPage.OpenXML', error);
        } finally {
            Blockly.Events.enable();
        }
        showOpened(opened);
    };
    window.onProjectImported = (uuid, name) => {
        page.freshImport.keep(uuid);
        toast(t('projects.imported', page.strings.shortened(name)));
    };
    window.onImportRefused = () => toast(t('projects.importRefused'));
    window.newProjectCreated = (uuid, name) => keeper.newProjectCreated(uuid, name);
    window.saveProjectCompleted = () => keeper.saveProjectCompleted();
    window.onRemixedProject = (uuid, name) => {
        keeper.remixed(uuid, name);
        toast(t('workspace.copied'));
    };
    window.setTumboState = (text) => {
        runner.state = JSON.parse(text);
    };
    window.Scratch = {vm: {runtime: {startHats: (event, argument) => runner.startHats(event, argument)}}};
    window.TumboPage.workspace = workspace;
    window.TumboPage.runner = runner;
    window.TumboPage.keeper = keeper;
    bridge.ready();
})(window.TumboPage);
