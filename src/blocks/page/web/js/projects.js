// The projects page: the child's own projects and the samples of one grammar, or the featured projects. Names that
// the app sends as keys are looked up here; the child's own names are shown as they are, as text.
(function (page) {
    'use strict';

    const query = new URLSearchParams(location.search);
    page.strings.setLocale(query.get('locale') || 'en-US');
    document.documentElement.lang = page.strings.locale;
    // Every text of the page may wrap, its long words break only with a hyphen, and its last word never stands alone.
    const t = (key, ...args) => page.words.wrapped(page.strings.get(key, ...args), page.strings.locale);
    const bridge = new page.Bridge(window.tumbo || {postMessage: (text) => console.log('no app:', text)});
    window.resolveCommands = bridge.answerTable();
    window.TumboCallbacks = bridge.callbackTable();
    window.addEventListener('error', (event) => bridge.send('tumboLumError',
        {argString: 'BlockPage.Error', argString2: String(event.message).slice(0, 500)}));

    for (const element of document.querySelectorAll('[data-text]'))
        element.textContent = t(element.dataset.text);
    for (const element of document.querySelectorAll('[data-label]'))
        element.setAttribute('aria-label', t(element.dataset.label));

    const list = document.getElementById('projects');
    const kTabs = ['horizontal', 'vertical', 'featured'];
    let tab = kTabs.includes(query.get('projects')) ? query.get('projects') : 'horizontal';

    function element(tag, className, text) {
        const made = document.createElement(tag);
        if (className)
            made.className = className;
        if (text !== undefined)
            made.textContent = text;
        return made;
    }
    // The numbers at a name's end stay on the line of the word before them: "My project", "1" and "2" are one name.
    const nameOf = (name) => (page.strings.has(name) ? t(name) :
        page.words.hyphenate(String(name || ''), page.strings.locale))
        .replace(/ (\d{1,4}(?: \d{1,4})*)$/u, (_, numbers) => `\u00A0${numbers.replaceAll(' ', '\u00A0')}`);
    // Pictures are the page's own files; a name that is none of them gets the robot. A picture with words in it has
    // one file for each language beside the English one.
    const kPicturesWithWords = ['sample_hello'];
    const pictureOf = (name) => {
        if (!/^[a-z0-9_]+$/.test(String(name)))
            return '../img/robot.svg';
        const spoken = kPicturesWithWords.includes(name) && page.strings.locale !== 'en-US';
        return spoken ? `../img/${name}-${page.strings.locale}.svg` : `../img/${name}.svg`;
    };

    // The project that has just come from outside: its tile is marked until its list is shown anew. One that came
    // while a workspace was open is held for this page by the page before.
    let fresh = page.freshImport.take();

    function tile(id, name, picture, onTap, className = '') {
        const button = element('button', 'tile ' + className);
        button.id = id;
        const img = element('img');
        img.src = picture;
        img.alt = '';
        img.onerror = () => {
            img.onerror = null;
            img.src = '../img/robot.svg';
        };
        button.append(img, element('span', 'label', name));
        button.addEventListener('click', onTap);
        return button;
    }

    // A name with a word wider than its tile, as a long word of katakana that does not break, gets smaller letters
    // rather than standing out of it.
    const kLabelSizes = [40, 34, 30, 26];
    function fitLabels() {
        for (const label of list.querySelectorAll('.tile .label')) {
            for (const size of kLabelSizes) {
                label.style.fontSize = `calc(${size} * var(--u))`;
                if (label.scrollWidth <= label.clientWidth)
                    break;
            }
        }
    }
    window.addEventListener('resize', fitLabels);
    document.fonts.ready.then(fitLabels);

    function showLists(usersText, samplesText) {
        const vertical = tab === 'vertical';
        const users = JSON.parse(usersText);
        const samples = JSON.parse(samplesText);
        list.replaceChildren();
        list.append(element('p', 'section', t('projects.mine')));
        const mine = element('div', 'tiles');
        mine.append(tile('new-project', t('projects.new'), '../img/new_project.svg',
            () => bridge.send('tumboRequestToCreateProject', {argBool: vertical}), 'new'));
        users.forEach((project, i) => mine.append(tile(`user-project-${i}`, nameOf(project.ProjectName),
            vertical ? '../img/user_vertical.svg' : '../img/user_horizontal.svg',
            () => bridge.send('tumboRequestToOpenUserProject', {argString: String(project.ProjectUUID),
                argBool: vertical}), String(project.ProjectUUID).toLowerCase() === fresh ? 'fresh' : '')));
        list.append(mine);
        const marked = mine.querySelector('.fresh');
        if (marked) {
            marked.scrollIntoView({block: 'nearest'});
            fresh = '';
        }
        if (!users.length)
            list.append(element('p', 'hint', t('projects.none')));
        if (samples.length) {
            list.append(element('p', 'section', t('projects.samples')));
            const shipped = element('div', 'tiles');
            samples.forEach((sample, i) => shipped.append(tile(`sample-project-${i}`, nameOf(sample.ProjectName),
                pictureOf(sample.ProjectIconName), () => bridge.send('tumboRequestToOpenSampleProject',
                    {argString: String(sample.ProjectUUID), argBool: vertical}))));
            list.append(shipped);
        }
        fitLabels();
    }

    function showFeatured(featuredText) {
        const featured = JSON.parse(featuredText);
        list.replaceChildren();
        list.append(element('p', 'section', t('projects.tab.featured')),
            element('p', 'hint', t('projects.featuredHint')));
        const tiles = element('div', 'tiles');
        featured.forEach((project, i) => {
            const made = tile(`featured-project-${i}`, nameOf(project.ProjectName),
                pictureOf(project.FeaturedProjectImageName), () => bridge.send('tumboRequestToOpenFeaturedProject',
                    {argString: String(project.ProjectUUID)}), 'featured');
            const colour = /^#[0-9a-f]{6}$/i;
            if (colour.test(project.FeaturedProjectBackgroundColor))
                made.style.background = project.FeaturedProjectBackgroundColor;
            if (colour.test(project.FeaturedProjectTitleTextColor))
                made.style.color = project.FeaturedProjectTitleTextColor;
            made.append(element('span', 'about', nameOf(project.FeaturedProjectDescription)));
            tiles.append(made);
        });
        list.append(tiles);
        fitLabels();
    }

    function show(chosen) {
        tab = chosen;
        for (const name of kTabs)
            document.getElementById('tab-' + name).classList.toggle('chosen', name === tab);
        if (tab === 'featured')
            bridge.send('getTumboFeaturedProjectList', {argString: bridge.callback('featured', showFeatured)});
        else
            bridge.send('getTumboUserAndSampleProjectLists', {argString: bridge.callback('lists', showLists),
                argBool: tab === 'vertical'});
    }

    for (const name of kTabs) {
        document.getElementById('tab-' + name).addEventListener('click', () => {
            if (name === tab)
                return;
            bridge.send('tumboSwitchProjectTab', {argString: name});
            show(name);
        });
    }
    let toastTimer = 0;
    function toast(text) {
        const note = document.getElementById('toast');
        note.textContent = text;
        note.classList.add('open');
        clearTimeout(toastTimer);
        toastTimer = setTimeout(() => note.classList.remove('open'), 4000);
    }

    // A project has come from outside: the list of its grammar shows it at once, marked, and the page says so.
    window.onProjectImported = (uuid, name, vertical) => {
        const wanted = vertical ? 'vertical' : 'horizontal';
        if (wanted !== tab)
            bridge.send('tumboSwitchProjectTab', {argString: wanted});
        fresh = String(uuid).toLowerCase();
        show(wanted);
        toast(t('projects.imported', page.strings.shortened(name)));
    };

    // The project that the child tapped could not be read: the app has come back here rather than open it.
    window.onProjectUnreadable = () => toast(t('workspace.unreadable'));
    // A project from outside that the app would not take: nothing new is on the list.
    window.onImportRefused = () => toast(t('projects.importRefused'));

    document.getElementById('close').addEventListener('click', () => bridge.send('tumboCloseBlockyard'));
    bridge.ready();
    show(tab);
})(window.TumboPage);
