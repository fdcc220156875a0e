// Every block of both grammars: how it looks (a block-editor definition) and what it does (the request that it sends
// the app, or what the runner does for it in the page). The block's type is its opcode in a saved project.
(function (exports, page) {
    'use strict';

    const {toInt, toUInt, toFloat, toColour} = page;
    const t = (key) => page.strings.get(key);

    // Colours of the block families, dark enough for white text.
    const kColours = {
        motion: '#2F7FC8', looks: '#6F5FD8', sound: '#C8457F', lights: '#B07C00', events: '#178F6B',
        control: '#C8662A', sensing: '#2E8A8A', face: '#4B42A0', operators: '#4F8A2E',
    };

    // Pictures for the picture blocks: white shapes on the block's colour, drawn on a 48 × 48 grid.
    const kPictures = {
        forward: '<path d="M8 20h20v-10l14 14-14 14v-10H8z"/>',
        fast: '<path d="M4 12l16 12-16 12zM22 12l16 12-16 12z"/><rect x="40" y="12" width="5" height="24" rx="2"/>',
        backward: '<path d="M40 20H20v-10L6 24l14 14v-10h20z"/>',
        backfast: '<path d="M44 12L28 24l16 12zM26 12L10 24l16 12z"/><rect x="3" y="12" width="5" height="24" rx="2"/>',
        left: '<path d="M30 8a16 16 0 1 1-16 16h6a10 10 0 1 0 10-10v6l-10-9 10-9z"/>',
        right: '<path d="M18 8a16 16 0 1 0 16 16h-6a10 10 0 1 1-10-10v6l10-9-10-9z"/>',
        head: '<rect x="8" y="10" width="32" height="26" rx="8"/><rect x="15" y="18" width="6" height="9" rx="3" fill="#FFC53D"/><rect x="27" y="18" width="6" height="9" rx="3" fill="#FFC53D"/>',
        lift: '<rect x="6" y="30" width="36" height="6" rx="3"/><path d="M24 6l10 12h-7v10h-6V18h-7z"/>',
        cube: '<rect x="10" y="10" width="28" height="28" rx="6"/><circle cx="24" cy="24" r="6" fill="#35D0A0"/>',
        say: '<path d="M6 10h36a4 4 0 0 1 4 4v16a4 4 0 0 1-4 4H20l-10 8v-8H6a4 4 0 0 1-4-4V14a4 4 0 0 1 4-4z"/>',
        dance: '<path d="M24 4l6 13 14 2-10 10 2 14-12-7-12 7 2-14L4 19l14-2z"/>',
        light: '<circle cx="24" cy="20" r="13"/><rect x="18" y="35" width="12" height="8" rx="2"/>',
        face: '<circle cx="24" cy="24" r="18"/><circle cx="18" cy="20" r="3" fill="#2B2A66"/><circle cx="30" cy="20" r="3" fill="#2B2A66"/><path d="M15 28q9 9 18 0" stroke="#2B2A66" stroke-width="3" fill="none"/>',
        happy: '<circle cx="24" cy="24" r="18"/><path d="M14 26q10 12 20 0z" fill="#2B2A66"/><circle cx="18" cy="19" r="3" fill="#2B2A66"/><circle cx="30" cy="19" r="3" fill="#2B2A66"/>',
        sad: '<circle cx="24" cy="24" r="18"/><path d="M15 34q9-9 18 0" stroke="#2B2A66" stroke-width="3" fill="none"/><circle cx="18" cy="20" r="3" fill="#2B2A66"/><circle cx="30" cy="20" r="3" fill="#2B2A66"/>',
        eye: '<path d="M2 24q22-22 44 0-22 22-44 0z"/><circle cx="24" cy="24" r="7" fill="#2B2A66"/>',
        tap: '<rect x="6" y="22" width="26" height="20" rx="5"/><path d="M34 6l-4 10M42 12l-9 6M44 24h-9" stroke="#fff" stroke-width="4" stroke-linecap="round"/>',
        flag: '<rect x="8" y="4" width="4" height="40" rx="2"/><path d="M12 6q8-4 16 0t16 0v20q-8 4-16 0t-16 0z" fill="#35D0A0"/>',
        wait: '<circle cx="24" cy="24" r="18" fill="none" stroke="#fff" stroke-width="5"/><path d="M24 12v13l9 6" stroke="#fff" stroke-width="5" fill="none" stroke-linecap="round"/>',
        again: '<path d="M10 24a14 14 0 0 1 25-9l4-4v14H25l5-5a8 8 0 0 0-14 4zM38 24a14 14 0 0 1-25 9l-4 4V23h14l-5 5a8 8 0 0 0 14-4z"/>',
    };

    function picture(name, size = 48) {
        const svg = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48" fill="#fff">${kPictures[name]}</svg>`;
        return {type: 'field_image', src: 'data:image/svg+xml;utf8,' + encodeURIComponent(svg), width: size,
                height: size, alt: name};
    }

    const kColourChoices = ['#ff3b30', '#ff9500', '#ffcc00', '#34c759', '#45b3ff', '#5856d6', '#ff2d92', '#ffffff'];
    const kColourNames = ['red', 'orange', 'yellow', 'green', 'blue', 'purple', 'pink', 'white'];

    function swatch(colour) {
        const svg = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40"><rect x="2" y="2" width="36" height="36" rx="10" fill="${colour}" stroke="#23204A" stroke-width="3"/></svg>`;
        return {src: 'data:image/svg+xml;utf8,' + encodeURIComponent(svg), width: 40, height: 40, alt: colour};
    }
    const colourField = (name) => ({type: 'field_dropdown', name, options: () => kColourChoices.map((c, i) =>
        [Object.assign(swatch(c), {alt: t('colour.' + kColourNames[i])}), c])});

    const number = (name, value, min, max) => ({type: 'field_number', name, value, min, max});
    // Looked up when the blocks are defined, in the page's language.
    const text = (name, key) => ({type: 'field_input', name, text: () => t(key), spellcheck: false});
    const choice = (name, values, label) =>
        ({type: 'field_dropdown', name, options: () => values.map((v) => [label ? label(v) : String(v), String(v)])});
    // Where two corners of a shape on the face are, each with its name.
    const box = (x1, y1, x2, y2) => ['%{from}', 'x', number('X1', x1), 'y', number('Y1', y1), '%{to}', 'x',
        number('X2', x2), 'y', number('Y2', y2)];
    // The word after a number, which follows it into the singular and out again.
    const unit = (of, singular, plural) => ({type: 'field_label', name: of + '_UNIT', text: () => t('block.' + plural),
        unit: {of, singular: 'block.' + singular, plural: 'block.' + plural}});
    const range = (from, to) => Array.from({length: to - from + 1}, (_, i) => from + i);
    const cubes = (withAny) => choice('CUBE_SELECT', withAny ? [1, 2, 3, 4] : [1, 2, 3],
        (n) => n === 4 ? t('cube.any') : t('cube.number').replace('{0}', n));

    // The animations by the page's numbers; the horizontal grammar offers the first 13 by picture-free names.
    const kAnimations = ['Happy', 'Victory', 'Unhappy', 'Surprise', 'Dog', 'Cat', 'Sneeze', 'Excited', 'Thinking',
        'Bored', 'Frustrated', 'Chatty', 'Dejected', 'Sleep', 'ReactHappy', 'Celebrate', 'TakaTaka', 'Amazed',
        'Curious', 'Yes', 'No', 'IDK', 'Conducting', 'DancingMambo', 'FireTruck', 'PartyTime', 'Dizzy', 'DizzyEnd',
        '123Go', 'Win', 'Lose', 'TapCube', 'GetInPos', 'Idle', 'Wondering', 'Whee1', 'Whee2', 'Whee3', 'Whee4', 'Whoa',
        'Whew', 'Staring', 'Hiccup', 'Helium', 'Yuck', 'EnergyEat', 'HeadsUp', 'Blink', 'Squint1', 'Squint2', 'Twitch',
        'Zombie', 'Vampire', 'Ghoul', 'ScaredTumbo', 'ScaryTumbo', 'Cow', 'Rooster', 'Frog', 'Sheep', 'Duck', 'Tiger',
        'Elephant', 'Chicken', 'RattleSnake'];
    const animationName = (n) => n === 0 ? t('animation.mystery') : t('animation.' + kAnimations[n - 1]);
    const noteName = (n) => t('notes').split(' ')[n];
    const kDurations = ['whole', 'threeQuarter', 'half', 'quarter'];

    const field = (block, name) => block.getFieldValue(name);
    const num = (block, name) => Number(field(block, name));

    // kind: 'command' sends `request`; 'hat' starts a script; 'control' and 'reporter' are the runner's own.
    // grammar: 'h' (a chain from left to right) or 'v' (a stack from top to bottom).
    const kBlocks = {
        // The horizontal grammar: pictures, few numbers.
        tumbo_when_green_flag: {grammar: 'h', kind: 'hat', family: 'events', parts: [picture('flag', 64)]},
        tumbo_when_cube_tapped: {grammar: 'h', kind: 'hat', family: 'events', parts: [picture('tap', 64)]},
        tumbo_drive_forward: {grammar: 'h', family: 'motion', parts: [picture('forward'), number('STEPS', 1, 1, 9)],
            request: (b) => ['tumboDriveForward', {argFloat: toFloat(num(b, 'STEPS'))}]},
        tumbo_says: {grammar: 'h', family: 'looks', parts: [picture('say'), text('TEXT', 'say.default')],
            request: (b) => ['tumboSays', {argString: String(field(b, 'TEXT')), argBool: false}]},
        tumbo_drive_forward_fast: {grammar: 'h', family: 'motion', parts: [picture('fast'), number('STEPS', 1, 1, 9)],
            request: (b) => ['tumboDriveForwardFast', {argFloat: toFloat(num(b, 'STEPS'))}]},
        tumbo_drive_backward: {grammar: 'h', family: 'motion', parts: [picture('backward'), number('STEPS', 1, 1, 9)],
            request: (b) => ['tumboDriveBackward', {argFloat: toFloat(num(b, 'STEPS'))}]},
        tumbo_drive_backward_fast: {grammar: 'h', family: 'motion',
            parts: [picture('backfast'), number('STEPS', 1, 1, 9)],
            request: (b) => ['tumboDriveBackwardFast', {argFloat: toFloat(num(b, 'STEPS'))}]},
        tumbo_turn_left: {grammar: 'h', family: 'motion', parts: [picture('left')], request: () => ['tumboTurnLeft']},
        tumbo_turn_right: {grammar: 'h', family: 'motion', parts: [picture('right')],
            request: () => ['tumboTurnRight']},
        tumbo_head_angle: {grammar: 'h', family: 'motion',
            parts: [picture('head'), choice('HEIGHT', ['high', 'middle', 'low'], (v) => t('height.' + v))],
            request: (b) => ['tumboHeadAngle', {argString: field(b, 'HEIGHT')}]},
        tumbo_forklift: {grammar: 'h', family: 'motion',
            parts: [picture('lift'), choice('HEIGHT', ['high', 'middle', 'low'], (v) => t('height.' + v))],
            request: (b) => ['tumboForklift', {argString: field(b, 'HEIGHT')}]},
        tumbo_dock_with_cube: {grammar: 'h', family: 'motion', parts: [picture('cube')],
            request: () => ['tumboDockWithCube']},
        tumbo_play_animation: {grammar: 'h', family: 'looks',
            parts: [picture('dance'), choice('ANIMATION', range(0, 13), animationName)],
            request: (b) => ['tumboPlayAnimation', {argInt: toInt(num(b, 'ANIMATION'))}]},
        tumbo_set_backpack_color: {grammar: 'h', family: 'lights', parts: [picture('light'), colourField('COLOR')],
            request: (b) => ['tumboSetBackpackColor', {argString: kColourNames[kColourChoices.indexOf(field(b,
                'COLOR'))] || 'white', argUInt: toColour(field(b, 'COLOR'))}]},
        tumbo_wait_see_face: {grammar: 'h', family: 'sensing', parts: [picture('eye'), picture('face')],
            request: () => ['tumboWaitUntilSeeFace']},
        tumbo_wait_see_happy_face: {grammar: 'h', family: 'sensing', parts: [picture('eye'), picture('happy')],
            request: () => ['tumboWaitUntilSeeHappyFace']},
        tumbo_wait_see_sad_face: {grammar: 'h', family: 'sensing', parts: [picture('eye'), picture('sad')],
            request: () => ['tumboWaitUntilSeeSadFace']},
        tumbo_wait_see_cube: {grammar: 'h', family: 'sensing', parts: [picture('eye'), picture('cube')],
            request: () => ['tumboWaitUntilSeeCube']},
        tumbo_wait_cube_tap: {grammar: 'h', family: 'sensing', parts: [picture('wait'), picture('tap')],
            request: () => ['tumboWaitForCubeTap']},
        tumbo_wait_seconds: {grammar: 'h', kind: 'control', family: 'control',
            parts: [picture('wait'), number('SECONDS', 1, 0, 60)]},
        tumbo_repeat_forever: {grammar: 'h', kind: 'control', family: 'control', parts: [picture('again')],
            end: true},

        // The vertical grammar: words and numbers.
        tumbo_vert_when_green_flag: {grammar: 'v', kind: 'hat', family: 'events',
            parts: ['%{when}', picture('flag', 36), '%{clicked}']},
        tumbo_event_on_happy_face: {grammar: 'v', kind: 'hat', family: 'events', parts: ['%{event.happyFace}']},
        tumbo_event_on_sad_face: {grammar: 'v', kind: 'hat', family: 'events', parts: ['%{event.sadFace}']},
        tumbo_event_on_face: {grammar: 'v', kind: 'hat', family: 'events', parts: ['%{event.face}']},
        tumbo_event_on_see_cube: {grammar: 'v', kind: 'hat', family: 'events',
            parts: ['%{event.seeCube}', cubes(true)]},
        tumbo_event_on_cube_tap: {grammar: 'v', kind: 'hat', family: 'events',
            parts: ['%{event.cubeTap}', cubes(true)]},
        tumbo_event_on_cube_moved: {grammar: 'v', kind: 'hat', family: 'events',
            parts: ['%{event.cubeMoved}', cubes(true)]},
        event_whenbroadcastreceived: {grammar: 'v', kind: 'hat', family: 'events',
            parts: ['%{event.received}', text('BROADCAST', 'broadcast.default')]},
        event_broadcast: {grammar: 'v', kind: 'control', family: 'events',
            parts: ['%{broadcast}', text('BROADCAST', 'broadcast.default')]},
        event_broadcastandwait: {grammar: 'v', kind: 'control', family: 'events',
            parts: ['%{broadcastAndWait}', text('BROADCAST', 'broadcast.default')]},

        tumbo_vert_drive: {grammar: 'v', family: 'motion',
            parts: ['%{drive}', number('DISTANCE', 100), '%{mm}', '%{atSpeed}', number('SPEED', 50)],
            request: (b) => ['tumboVertDrive', {argFloat: toFloat(num(b, 'DISTANCE')),
                argFloat2: toFloat(num(b, 'SPEED'))}]},
        tumbo_vert_drive_wheels: {grammar: 'v', family: 'motion',
            parts: ['%{wheels}', '%{left}', number('LEFT', 50), '%{right}', number('RIGHT', 50)],
            request: (b) => ['tumboVertDriveWheels', {argFloat: toFloat(num(b, 'LEFT')),
                argFloat2: toFloat(num(b, 'RIGHT'))}]},
        tumbo_vert_turn: {grammar: 'v', family: 'motion',
            parts: ['%{turn}', number('ANGLE', 90), '%{degrees}', '%{atSpeed}', number('SPEED', 90)],
            request: (b) => ['tumboVertTurn', {argFloat: toFloat(num(b, 'ANGLE')),
                argFloat2: toFloat(num(b, 'SPEED'))}]},
        tumbo_vert_path_offset: {grammar: 'v', family: 'motion',
            parts: ['%{pathOffset}', 'x', number('X', 100), 'y', number('Y', 0), '%{angle}', number('ANGLE', 0)],
            request: (b) => ['tumboVertPathOffset', {argFloat: toFloat(num(b, 'X')), argFloat2: toFloat(num(b, 'Y')),
                argFloat3: toFloat(num(b, 'ANGLE'))}]},
        tumbo_vert_path_to: {grammar: 'v', family: 'motion',
            parts: ['%{pathTo}', 'x', number('X', 0), 'y', number('Y', 0), '%{angle}', number('ANGLE', 0)],
            request: (b) => ['tumboVertPathTo', {argFloat: toFloat(num(b, 'X')), argFloat2: toFloat(num(b, 'Y')),
                argFloat3: toFloat(num(b, 'ANGLE'))}]},
        tumbo_vert_head_angle: {grammar: 'v', family: 'motion',
            parts: ['%{headAngle}', number('ANGLE', 20, -25, 45), '%{degrees}', '%{atSpeed}', number('SPEED', 90)],
            request: (b) => ['tumboVertHeadAngle', {argFloat: toFloat(num(b, 'ANGLE')),
                argFloat2: toFloat(num(b, 'SPEED'))}]},
        tumbo_vert_lift_height: {grammar: 'v', family: 'motion',
            parts: ['%{liftHeight}', number('HEIGHT', 100, 0, 100), '%', '%{atSpeed}', number('SPEED', 90)],
            request: (b) => ['tumboVertLiftHeight', {argFloat: toFloat(num(b, 'HEIGHT')),
                argFloat2: toFloat(num(b, 'SPEED'))}]},
        tumbo_vert_move_lift: {grammar: 'v', family: 'motion', parts: ['%{moveLift}', '%{atSpeed}', number('SPEED', 90)],
            request: (b) => ['tumboVertMoveLift', {argFloat: toFloat(num(b, 'SPEED'))}]},
        tumbo_vert_stop_motor: {grammar: 'v', family: 'motion',
            parts: ['%{stopMotor}', choice('PART', ['wheels', 'head', 'lift', 'all'], (v) => t('part.' + v))],
            request: (b) => ['tumboVertStopMotor', {argString: field(b, 'PART')}]},
        tumbo_vert_dock_with_cube: {grammar: 'v', family: 'motion', parts: ['%{dockWith}', cubes(false)],
            request: (b) => ['tumboVertDockWithCubeById', {argUInt: toUInt(num(b, 'CUBE_SELECT'))}]},

        tumbo_says_vertical: {grammar: 'v', family: 'looks', parts: ['%{say}', text('TEXT', 'say.default')],
            request: (b) => ['tumboSays', {argString: String(field(b, 'TEXT')), argBool: false}]},
        tumbo_play_animation_from_dropdown: {grammar: 'v', family: 'looks',
            parts: ['%{playAnimation}', choice('ANIMATION', range(0, 65), animationName)],
            request: (b) => ['tumboPlayAnimation', {argInt: toInt(num(b, 'ANIMATION'))}]},
        // The robot's own names for its moves, which a child cannot know: these stay out of the palette, and run
        // where a project has them.
        tumbo_play_animation_by_triggername: {grammar: 'v', family: 'looks', hidden: true,
            parts: ['%{playTrigger}', text('TRIGGER', 'trigger.default')],
            request: (b) => ['tumboVertPlayNamedTriggerAnim', {argString: String(field(b, 'TRIGGER'))}]},
        tumbo_play_animation_by_name: {grammar: 'v', family: 'looks', hidden: true,
            parts: ['%{playNamed}', text('NAME', 'animationName.default')],
            request: (b) => ['tumboVertPlayNamedAnim', {argString: String(field(b, 'NAME'))}]},

        tumbo_vert_play_sound: {grammar: 'v', family: 'sound',
            parts: ['%{playSound}', choice('SOUND', range(1, 51), (n) => t('sound.' + n))],
            request: (b) => ['tumboVertPlaySoundEffects', {argInt: toInt(num(b, 'SOUND')), argBool: false}]},
        tumbo_vert_play_sound_and_wait: {grammar: 'v', family: 'sound',
            parts: ['%{playSoundAndWait}', choice('SOUND', range(1, 51), (n) => t('sound.' + n))],
            request: (b) => ['tumboVertPlaySoundEffects', {argInt: toInt(num(b, 'SOUND')), argBool: true}]},
        tumbo_vert_stop_sound: {grammar: 'v', family: 'sound', parts: ['%{stopSound}', choice('SOUND', range(1, 51), (n) => t('sound.' + n))],
            request: (b) => ['tumboVertStopSoundEffects', {argInt: toInt(num(b, 'SOUND'))}]},
        tumbo_vert_add_note: {grammar: 'v', family: 'sound',
            parts: ['%{addNote}', choice('NOTE', range(0, 14), noteName),
                choice('DURATION', range(0, 3), (n) => t('duration.' + kDurations[n]))],
            request: (b) => ['tumboVertAddNote', {argUInt: toUInt(num(b, 'NOTE')),
                argUInt2: toUInt(num(b, 'DURATION'))}]},
        tumbo_vert_clear_notes: {grammar: 'v', family: 'sound', parts: ['%{clearNotes}'],
            request: () => ['tumboVertClearAllNotes']},
        tumbo_vert_play_notes: {grammar: 'v', family: 'sound', parts: ['%{playNotes}'],
            request: () => ['tumboVertPlayAllNotes']},

        tumbo_vert_set_backpack_color: {grammar: 'v', family: 'lights', parts: ['%{backpack}', colourField('COLOR')],
            request: (b) => ['tumboVerticalSetBackpackColor', {argUInt: toColour(field(b, 'COLOR'))}]},
        tumbo_vert_set_cube_light_corner: {grammar: 'v', family: 'lights',
            parts: ['%{cubeLight}', cubes(false), choice('LIGHT', range(0, 4),
                (n) => n === 4 ? t('light.all') : t('light.number').replace('{0}', n + 1)), colourField('COLOR')],
            request: (b) => ['tumboVertSetCubeLightCorner', {argUInt: toColour(field(b, 'COLOR')),
                argUInt2: toUInt(num(b, 'CUBE_SELECT')), argUInt3: toUInt(num(b, 'LIGHT'))}]},
        tumbo_vert_cube_animation: {grammar: 'v', family: 'lights',
            parts: ['%{cubeAnimation}', cubes(false), choice('ANIM', ['spin', 'blink'], (v) => t('cubeAnim.' + v)),
                colourField('COLOR')],
            request: (b) => ['tumboVertCubeAnimation', {argString: field(b, 'ANIM'),
                argUInt: toColour(field(b, 'COLOR')), argUInt2: toUInt(num(b, 'CUBE_SELECT'))}]},

        tumbo_vert_wait_see_face: {grammar: 'v', family: 'sensing', parts: ['%{waitFace}'],
            request: () => ['tumboWaitUntilSeeFace']},
        tumbo_vert_wait_see_happy_face: {grammar: 'v', family: 'sensing', parts: ['%{waitHappyFace}'],
            request: () => ['tumboWaitUntilSeeHappyFace']},
        tumbo_vert_wait_see_sad_face: {grammar: 'v', family: 'sensing', parts: ['%{waitSadFace}'],
            request: () => ['tumboWaitUntilSeeSadFace']},
        tumbo_vert_wait_see_cube: {grammar: 'v', family: 'sensing', parts: ['%{waitCube}'],
            request: () => ['tumboWaitUntilSeeCube']},
        tumbo_vert_wait_cube_tap: {grammar: 'v', family: 'sensing', parts: ['%{waitTap}'],
            request: () => ['tumboWaitForCubeTap']},

        tumbo_vert_tumboface_clear: {grammar: 'v', family: 'face', parts: ['%{face.clear}'],
            request: () => ['tumboVertTumboFaceClear']},
        tumbo_vert_tumboface_display: {grammar: 'v', family: 'face', parts: ['%{face.display}'],
            request: () => ['tumboVertTumboFaceDisplay']},
        tumbo_vert_tumboface_set_draw_color: {grammar: 'v', family: 'face',
            parts: ['%{face.colour}', choice('ON', ['on', 'off'], (v) => t('face.' + v))],
            request: (b) => ['tumboVertTumboFaceSetDrawColor', {argBool: field(b, 'ON') === 'on'}]},
        tumbo_vert_tumboface_set_text_scale: {grammar: 'v', family: 'face',
            parts: ['%{face.scale}', number('SCALE', 100, 0, 10000), '%'],
            request: (b) => ['tumboVertTumboFaceSetTextScale', {argFloat: toFloat(num(b, 'SCALE'))}]},
        tumbo_vert_tumboface_set_text_alignment: {grammar: 'v', family: 'face',
            parts: ['%{face.align}', choice('ALIGN_X', [0, 1, 2], (n) => t('alignX.' + n)),
                choice('ALIGN_Y', [0, 1, 2], (n) => t('alignY.' + n))],
            request: (b) => ['tumboVertTumboFaceSetTextAlignment', {argUInt: toUInt(num(b, 'ALIGN_X')),
                argUInt2: toUInt(num(b, 'ALIGN_Y'))}]},
        tumbo_vert_tumboface_draw_line: {grammar: 'v', family: 'face',
            parts: ['%{face.line}', ...box(0, 0, 127, 63)],
            request: (b) => ['tumboVertTumboFaceDrawLine', fourFloats(b, 'X1', 'Y1', 'X2', 'Y2')]},
        tumbo_vert_tumboface_draw_rect: {grammar: 'v', family: 'face',
            parts: ['%{face.rect}', ...box(10, 10, 50, 40)],
            request: (b) => ['tumboVertTumboFaceDrawRect', fourFloats(b, 'X1', 'Y1', 'X2', 'Y2')]},
        tumbo_vert_tumboface_fill_rect: {grammar: 'v', family: 'face',
            parts: ['%{face.fillRect}', ...box(10, 10, 50, 40)],
            request: (b) => ['tumboVertTumboFaceFillRect', fourFloats(b, 'X1', 'Y1', 'X2', 'Y2')]},
        tumbo_vert_tumboface_draw_circle: {grammar: 'v', family: 'face',
            parts: ['%{face.circle}', '%{at}', 'x', number('X', 64), 'y', number('Y', 32), '%{size}', number('RADIUS', 20, 0)],
            request: (b) => ['tumboVertTumboFaceDrawCircle', threeFloats(b)]},
        tumbo_vert_tumboface_fill_circle: {grammar: 'v', family: 'face',
            parts: ['%{face.fillCircle}', '%{at}', 'x', number('X', 64), 'y', number('Y', 32), '%{size}', number('RADIUS', 20, 0)],
            request: (b) => ['tumboVertTumboFaceFillCircle', threeFloats(b)]},
        tumbo_vert_tumboface_draw_text: {grammar: 'v', family: 'face',
            parts: ['%{face.text}', text('TEXT', 'say.default'), 'x', number('X', 64), 'y', number('Y', 32)],
            request: (b) => ['tumboVertTumboFaceDrawText', {argFloat: toFloat(num(b, 'X')),
                argFloat2: toFloat(num(b, 'Y')), argString: String(field(b, 'TEXT'))}]},

        // The page's own control blocks and what they read of the world.
        tumbo_vert_wait_seconds: {grammar: 'v', kind: 'control', family: 'control',
            parts: ['%{wait}', number('SECONDS', 1, 0, 600), unit('SECONDS', 'second', 'seconds')]},
        tumbo_vert_forever: {grammar: 'v', kind: 'control', family: 'control', parts: ['%{forever}'], body: true,
            end: true},
        controls_repeat: {grammar: 'v', kind: 'control', family: 'control', builtIn: true},
        controls_if: {grammar: 'v', kind: 'control', family: 'control', builtIn: true},
        controls_whileUntil: {grammar: 'v', kind: 'control', family: 'control', builtIn: true},
        tumbo_vert_enable_animation_track: {grammar: 'v', family: 'control',
            parts: ['%{track}', choice('TRACK', ['Wheels', 'Lift', 'Head'], (v) => t('track.' + v)),
                {type: 'field_checkbox', name: 'ENABLED', checked: true}],
            request: (b) => ['tumboVertEnableAnimationTrack', {argString: field(b, 'TRACK'),
                argBool: field(b, 'ENABLED') === 'TRUE'}]},
        tumbo_vert_enable_wait_for_actions: {grammar: 'v', family: 'control',
            parts: ['%{waitForActions}', {type: 'field_checkbox', name: 'ENABLED', checked: true}],
            request: (b) => ['tumboVertEnableWaitForActions', {argBool: field(b, 'ENABLED') === 'TRUE'}]},
        tumbo_vert_wait_for_actions: {grammar: 'v', family: 'control',
            parts: ['%{waitFor}', choice('KIND', ['Drive', 'Head', 'Lift', 'Say', 'Anim', 'All'],
                (v) => t('kind.' + v))],
            request: (b) => ['tumboVertWaitForActions', {argString: field(b, 'KIND')}]},
        tumbo_vert_cancel_actions: {grammar: 'v', family: 'control',
            parts: ['%{cancel}', choice('KIND', ['Drive', 'Head', 'Lift', 'Say', 'Anim', 'All'],
                (v) => t('kind.' + v))],
            request: (b) => ['tumboVertCancelActions', {argString: field(b, 'KIND')}]},
        logic_compare: {grammar: 'v', kind: 'reporter', family: 'operators', builtIn: true},
        logic_operation: {grammar: 'v', kind: 'reporter', family: 'operators', builtIn: true},
        logic_negate: {grammar: 'v', kind: 'reporter', family: 'operators', builtIn: true},
        logic_boolean: {grammar: 'v', kind: 'reporter', family: 'operators', builtIn: true},
        math_number: {grammar: 'v', kind: 'reporter', family: 'operators', builtIn: true},
        tumbo_cube_is_visible: {grammar: 'v', kind: 'reporter', family: 'sensing', output: 'Boolean',
            parts: [cubes(false), '%{isVisible}'],
            value: (b, state) => Boolean(state[`cube${num(b, 'CUBE_SELECT')}`]?.isVisible)},
        tumbo_cube_was_tapped: {grammar: 'v', kind: 'reporter', family: 'sensing', output: 'Boolean',
            parts: [cubes(false), '%{wasTapped}'],
            value: (b, state) => Boolean(state[`cube${num(b, 'CUBE_SELECT')}`]?.wasJustTapped)},
        tumbo_face_is_visible: {grammar: 'v', kind: 'reporter', family: 'sensing', output: 'Boolean',
            parts: ['%{faceVisible}'], value: (b, state) => Boolean(state.face?.isVisible)},
        tumbo_is_picked_up: {grammar: 'v', kind: 'reporter', family: 'sensing', output: 'Boolean',
            parts: ['%{pickedUp}'], value: (b, state) => Boolean(state.isPickedUp)},
        tumbo_last_tapped_cube: {grammar: 'v', kind: 'reporter', family: 'sensing', output: 'Number',
            parts: ['%{lastTapped}'], value: (b, state) => Number(state.lastTappedCube) || 0},
        tumbo_robot_value: {grammar: 'v', kind: 'reporter', family: 'sensing', output: 'Number',
            parts: [choice('WHAT', ['liftHeightPercentage', 'headAngle_d', 'posePitch_d', 'poseRoll_d', 'poseYaw_d'],
                (v) => t('state.' + v))],
            value: (b, state) => Number(state[field(b, 'WHAT')]) || 0},
    };

    function fourFloats(b, a, c, d, e) {
        return {argFloat: toFloat(num(b, a)), argFloat2: toFloat(num(b, c)), argFloat3: toFloat(num(b, d)),
            argFloat4: toFloat(num(b, e))};
    }
    function threeFloats(b) {
        return {argFloat: toFloat(num(b, 'X')), argFloat2: toFloat(num(b, 'Y')), argFloat3: toFloat(num(b, 'RADIUS'))};
    }

    /// The editor's definition of one block: its parts in a row, and how it joins the others in its grammar.
    function definitionOf(type, entry) {
        const args = [];
        const words = [];
        for (const part of entry.parts) {
            if (typeof part === 'string') {
                const key = /^%\{(.+)\}$/.exec(part);
                words.push(key ? t('block.' + key[1]) : part);
                continue;
            }
            const arg = Object.assign({}, part);
            delete arg.unit;
            if (typeof arg.options === 'function')
                arg.options = arg.options();
            if (typeof arg.text === 'function')
                arg.text = arg.text();
            args.push(arg);
            words.push(`%${args.length}`);
        }
        const definition = {type, message0: words.join(' '), args0: args, colour: kColours[entry.family],
            inputsInline: true, tooltip: '', helpUrl: ''};
        if (entry.parts.some((part) => part.unit))
            definition.extensions = ['tumbo_units'];
        const kind = entry.kind || 'command';
        if (entry.grammar === 'h') {
            // A chain from left to right: each block plugs into the socket at the end of the one before it.
            definition.message0 += ' %' + (args.length + 1);
            definition.args0.push({type: 'input_value', name: 'NEXT', check: 'TumboStep'});
            if (entry.end) {
                definition.args0.pop();
                definition.message0 = words.join(' ');
            }
            if (kind !== 'hat')
                definition.output = 'TumboStep';
        } else if (kind === 'reporter') {
            definition.output = entry.output;
        } else {
            if (entry.body) {
                definition.message1 = '%1';
                definition.args1 = [{type: 'input_statement', name: 'DO'}];
            }
            if (kind !== 'hat')
                definition.previousStatement = null;
            if (!entry.end)
                definition.nextStatement = null;
        }
        return definition;
    }

    /// Makes the editor know every block, with texts in the page's language and each in its family's colour.
    let editor = null; // the editor whose blocks these are

    function defineBlocks(Blockly) {
        editor = Blockly;
        for (const key of Object.keys(page.strings.table).filter((k) => k.startsWith('editor.')))
            Blockly.Msg[key.slice('editor.'.length)] = t(key);
        const ours = Object.entries(kBlocks).filter(([, entry]) => !entry.builtIn);
        // Defined anew, in another language, rather than over the old definitions, which the editor warns of.
        for (const [type] of ours)
            delete Blockly.Blocks[type];
        if (!Blockly.Extensions.isRegistered('tumbo_units'))
            Blockly.Extensions.register('tumbo_units', followUnits);
        Blockly.defineBlocksWithJsonArray(ours.map(([type, entry]) => definitionOf(type, entry)));
        for (const [type, entry] of Object.entries(kBlocks).filter(([, e]) => e.builtIn))
            wearColour(Blockly.Blocks[type], kColours[entry.family]);
        // The blocks in the gear of "if", which give it more parts, are of its family too; the first says how.
        for (const type of kIfParts)
            wearColour(Blockly.Blocks[type], kColours.control);
        sayHowToAddParts(Blockly.Blocks.controls_if_if);
    }

    const kIfParts = ['controls_if_if', 'controls_if_elseif', 'controls_if_else'];

    function sayHowToAddParts(definition) {
        const init = definition.initWithoutHint || definition.init;
        definition.initWithoutHint = init;
        definition.init = function () {
            init.call(this);
            // On lines of its own, so that the gear's bubble is narrow enough for a small screen.
            t('workspace.ifHint').split('\n').forEach((line, i) => this.appendDummyInput('HINT' + i).appendField(line));
        };
    }

    // Each unit of a block says "1 second" and "2 seconds" as its number changes.
    function followUnits() {
        const units = kBlocks[this.type].parts.filter((part) => part.unit).map((part) => part.unit);
        // The unit is the number's own word, no change of the child's: it raises no event, which would make a
        // shipped project that just opened a copy of the child's. The editor counts its disables: each is undone
        // by one enable, also where events were off already, as in the palette, or no change would ever be saved.
        const follow = () => {
            const events = editor.Events;
            events.disable();
            try {
                for (const {of, singular, plural} of units)
                    this.setFieldValue(t(Number(this.getFieldValue(of)) === 1 ? singular : plural), of + '_UNIT');
            } finally {
                events.enable();
            }
        };
        follow();
        this.setOnChange(follow);
    }

    // The editor's own blocks come in its own colours, which would tell another family than their category's, and
    // with tips that speak to a programmer in a desktop's small pale look: they wear the page's colours and no tip.
    function wearColour(definition, colour) {
        const init = definition.initInItsOwnColour || definition.init;
        definition.initInItsOwnColour = init;
        definition.init = function () {
            init.call(this);
            this.setColour(colour);
            this.setTooltip('');
        };
    }

    const isHat = (type) => kBlocks[type] && kBlocks[type].kind === 'hat';
    const blocksOf = (grammar) => Object.keys(kBlocks).filter((type) => kBlocks[type].grammar === grammar);
    const kFamilies = ['events', 'motion', 'looks', 'sound', 'lights', 'face', 'control', 'sensing', 'operators'];

    /// The palette of a grammar: the picture blocks in a row, the word blocks by family, each family in a category.
    function toolboxOf(grammar) {
        const blocks = blocksOf(grammar).filter((type) => !kBlocks[type].hidden);
        if (grammar === 'h')
            return {kind: 'flyoutToolbox', contents: blocks.map((type) => ({kind: 'block', type}))};
        return {kind: 'categoryToolbox', contents: kFamilies.map((family) => ({
            kind: 'category', name: t('category.' + family), colour: kColours[family], toolboxitemid: family,
            contents: blocks.filter((type) => kBlocks[type].family === family).map((type) => ({kind: 'block', type})),
        }))};
    }

    exports.catalog = {blocks: kBlocks, defineBlocks, isHat, blocksOf, toolboxOf, colours: kColours};
})(typeof module !== 'undefined' ? module.exports : window.TumboPage,
   typeof module !== 'undefined' ? Object.assign({}, require('./bridge.js'), require('./strings.js')) :
       window.TumboPage);
