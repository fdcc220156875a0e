// The runner and the requests that it sends, against a pretend app.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const {page, runnerFor, chain} = require('./fixture.js');

// Each block that moves the robot, with its default fields, and what the app is sent for it.
const kRequests = {
    tumbo_drive_forward: ['tumboDriveForward', {argFloat: 1}],
    tumbo_drive_forward_fast: ['tumboDriveForwardFast', {argFloat: 1}],
    tumbo_drive_backward: ['tumboDriveBackward', {argFloat: 1}],
    tumbo_drive_backward_fast: ['tumboDriveBackwardFast', {argFloat: 1}],
    tumbo_turn_left: ['tumboTurnLeft', {}],
    tumbo_turn_right: ['tumboTurnRight', {}],
    tumbo_head_angle: ['tumboHeadAngle', {argString: 'high'}],
    tumbo_forklift: ['tumboForklift', {argString: 'high'}],
    tumbo_dock_with_cube: ['tumboDockWithCube', {}],
    tumbo_says: ['tumboSays', {argString: 'hi', argBool: false}],
    tumbo_play_animation: ['tumboPlayAnimation', {argInt: 0}],
    tumbo_set_backpack_color: ['tumboSetBackpackColor', {argString: 'red', argUInt: 0xff3b30ff}],
    tumbo_wait_see_face: ['tumboWaitUntilSeeFace', {}],
    tumbo_wait_see_happy_face: ['tumboWaitUntilSeeHappyFace', {}],
    tumbo_wait_see_sad_face: ['tumboWaitUntilSeeSadFace', {}],
    tumbo_wait_see_cube: ['tumboWaitUntilSeeCube', {}],
    tumbo_wait_cube_tap: ['tumboWaitForCubeTap', {}],
    tumbo_vert_drive: ['tumboVertDrive', {argFloat: 100, argFloat2: 50}],
    tumbo_vert_drive_wheels: ['tumboVertDriveWheels', {argFloat: 50, argFloat2: 50}],
    tumbo_vert_turn: ['tumboVertTurn', {argFloat: 90, argFloat2: 90}],
    tumbo_vert_path_offset: ['tumboVertPathOffset', {argFloat: 100, argFloat2: 0, argFloat3: 0}],
    tumbo_vert_path_to: ['tumboVertPathTo', {argFloat: 0, argFloat2: 0, argFloat3: 0}],
    tumbo_vert_head_angle: ['tumboVertHeadAngle', {argFloat: 20, argFloat2: 90}],
    tumbo_vert_lift_height: ['tumboVertLiftHeight', {argFloat: 100, argFloat2: 90}],
    tumbo_vert_move_lift: ['tumboVertMoveLift', {argFloat: 90}],
    tumbo_vert_stop_motor: ['tumboVertStopMotor', {argString: 'wheels'}],
    tumbo_vert_dock_with_cube: ['tumboVertDockWithCubeById', {argUInt: 1}],
    tumbo_says_vertical: ['tumboSays', {argString: 'hi', argBool: false}],
    tumbo_play_animation_from_dropdown: ['tumboPlayAnimation', {argInt: 0}],
    tumbo_play_animation_by_triggername: ['tumboVertPlayNamedTriggerAnim', {argString: 'BlockyardHappy'}],
    tumbo_play_animation_by_name: ['tumboVertPlayNamedAnim', {argString: 'anim_blockyard_happy'}],
    tumbo_vert_play_sound: ['tumboVertPlaySoundEffects', {argInt: 1, argBool: false}],
    tumbo_vert_play_sound_and_wait: ['tumboVertPlaySoundEffects', {argInt: 1, argBool: true}],
    tumbo_vert_stop_sound: ['tumboVertStopSoundEffects', {argInt: 1}],
    tumbo_vert_add_note: ['tumboVertAddNote', {argUInt: 0, argUInt2: 0}],
    tumbo_vert_clear_notes: ['tumboVertClearAllNotes', {}],
    tumbo_vert_play_notes: ['tumboVertPlayAllNotes', {}],
    tumbo_vert_set_backpack_color: ['tumboVerticalSetBackpackColor', {argUInt: 0xff3b30ff}],
    tumbo_vert_set_cube_light_corner: ['tumboVertSetCubeLightCorner', {argUInt: 0xff3b30ff, argUInt2: 1, argUInt3: 0}],
    tumbo_vert_cube_animation: ['tumboVertCubeAnimation', {argString: 'spin', argUInt: 0xff3b30ff, argUInt2: 1}],
    tumbo_vert_enable_animation_track: ['tumboVertEnableAnimationTrack', {argString: 'Wheels', argBool: true}],
    tumbo_vert_enable_wait_for_actions: ['tumboVertEnableWaitForActions', {argBool: true}],
    tumbo_vert_wait_for_actions: ['tumboVertWaitForActions', {argString: 'Drive'}],
    tumbo_vert_cancel_actions: ['tumboVertCancelActions', {argString: 'Drive'}],
    tumbo_vert_wait_see_face: ['tumboWaitUntilSeeFace', {}],
    tumbo_vert_wait_see_happy_face: ['tumboWaitUntilSeeHappyFace', {}],
    tumbo_vert_wait_see_sad_face: ['tumboWaitUntilSeeSadFace', {}],
    tumbo_vert_wait_see_cube: ['tumboWaitUntilSeeCube', {}],
    tumbo_vert_wait_cube_tap: ['tumboWaitForCubeTap', {}],
    tumbo_vert_tumboface_clear: ['tumboVertTumboFaceClear', {}],
    tumbo_vert_tumboface_display: ['tumboVertTumboFaceDisplay', {}],
    tumbo_vert_tumboface_set_draw_color: ['tumboVertTumboFaceSetDrawColor', {argBool: true}],
    tumbo_vert_tumboface_set_text_scale: ['tumboVertTumboFaceSetTextScale', {argFloat: 100}],
    tumbo_vert_tumboface_set_text_alignment: ['tumboVertTumboFaceSetTextAlignment', {argUInt: 0, argUInt2: 0}],
    tumbo_vert_tumboface_draw_line: ['tumboVertTumboFaceDrawLine', {argFloat: 0, argFloat2: 0, argFloat3: 127, argFloat4: 63}],
    tumbo_vert_tumboface_draw_rect: ['tumboVertTumboFaceDrawRect', {argFloat: 10, argFloat2: 10, argFloat3: 50, argFloat4: 40}],
    tumbo_vert_tumboface_fill_rect: ['tumboVertTumboFaceFillRect', {argFloat: 10, argFloat2: 10, argFloat3: 50, argFloat4: 40}],
    tumbo_vert_tumboface_draw_circle: ['tumboVertTumboFaceDrawCircle', {argFloat: 64, argFloat2: 32, argFloat3: 20}],
    tumbo_vert_tumboface_fill_circle: ['tumboVertTumboFaceFillCircle', {argFloat: 64, argFloat2: 32, argFloat3: 20}],
    tumbo_vert_tumboface_draw_text: ['tumboVertTumboFaceDrawText', {argFloat: 64, argFloat2: 32, argString: 'hi'}],
};

const kStart = ['tumboGreenFlag', 'tumboStopAll', 'tumboScriptStarted'];
const flagOf = (grammar) => grammar === 'h' ? 'tumbo_when_green_flag' : 'tumbo_vert_when_green_flag';

test('every block that moves the robot sends its command with members of the right types', async () => {
    for (const [opcode, [command, members]] of Object.entries(kRequests)) {
        const grammar = page.catalog.blocks[opcode].grammar;
        const {app, runner} = runnerFor(grammar, chain(grammar, flagOf(grammar), [opcode]));
        runner.greenFlag();
        const {requestId, command: sent, ...rest} = app.last();
        assert.deepEqual([sent, rest], [command, members], opcode);
        assert.ok(Number.isInteger(requestId));
    }
    // The 52 commands of both grammars and the face, each sent by some block.
    assert.equal(new Set(Object.values(kRequests).map(([command]) => command)).size, 52);
    const withRequests = Object.keys(page.catalog.blocks).filter((type) => page.catalog.blocks[type].request);
    assert.deepEqual(withRequests.sort(), Object.keys(kRequests).sort());
});

test('a program starts, awaits each block in turn, and ends', async () => {
    const {app, runner, answerAll, answer, bridge} = runnerFor('h', chain('h', 'tumbo_when_green_flag',
        ['tumbo_drive_forward', {STEPS: 2}], ['tumbo_says', {TEXT: 'hi'}]));
    runner.greenFlag();
    assert.deepEqual(app.commands(), [...kStart, 'tumboDriveForward']);
    assert.equal(app.last().argFloat, 2);
    await answer(app.last());
    assert.deepEqual(app.commands().slice(3), ['tumboDriveForward', 'tumboSays']);
    await answerAll();
    assert.deepEqual(app.commands().slice(3), ['tumboDriveForward', 'tumboSays', 'tumboScriptStopped']);
    assert.equal(runner.isRunning, false);
    assert.equal(bridge.waitingCount, 0);
});

test('stop, and a new start, drop what waits; a late answer moves nothing on', async () => {
    for (const press of ['stop', 'greenFlag']) {
        const {app, runner, answer} = runnerFor('v', chain('v', 'tumbo_vert_when_green_flag',
            ['tumbo_vert_drive'], ['tumbo_vert_turn']));
        runner.greenFlag();
        const drive = app.last();
        runner[press]();
        const expected = press === 'stop' ? ['tumboStopAll', 'tumboScriptStopped'] : [...kStart, 'tumboVertDrive'];
        assert.deepEqual(app.commands().slice(4), expected, press);
        await answer(drive);
        assert.deepEqual(app.commands().slice(4), expected, press);
    }
});

test('the app\'s event hats run while the program runs, for their cube or any cube', async () => {
    const blocks = chain('v', 'tumbo_vert_when_green_flag');
    Object.assign(blocks,
        {t2: {opcode: 'tumbo_event_on_cube_tap', topLevel: true, fields: {CUBE_SELECT: '2'}, next: 's2'},
         s2: {opcode: 'tumbo_says_vertical', parent: 't2', fields: {TEXT: 'two'}},
         t4: {opcode: 'tumbo_event_on_cube_tap', topLevel: true, fields: {CUBE_SELECT: '4'}, next: 's4'},
         s4: {opcode: 'tumbo_says_vertical', parent: 't4', fields: {TEXT: 'any'}},
         f: {opcode: 'tumbo_event_on_happy_face', topLevel: true, next: 'sf'},
         sf: {opcode: 'tumbo_vert_tumboface_clear', parent: 'f'}});
    const {app, runner, answerAll} = runnerFor('v', blocks);
    runner.startHats('tumbo_event_on_cube_tap', {CUBE_SELECT: '2'});
    assert.equal(app.requests.length, 0, 'nothing runs before the green flag');

    runner.greenFlag();
    assert.ok(runner.isRunning, 'a program with event hats keeps running');
    runner.startHats('tumbo_event_on_cube_tap', {CUBE_SELECT: '3'});
    runner.startHats('tumbo_event_on_cube_tap', {CUBE_SELECT: '2'});
    runner.startHats('tumbo_event_on_cube_tap', {CUBE_SELECT: '4'});
    runner.startHats('tumbo_event_on_happy_face', null);
    assert.deepEqual(app.requests.slice(3).map((r) => r.argString || r.command),
        ['two', 'any', 'tumboVertTumboFaceClear']);
    await answerAll();
    assert.ok(runner.isRunning);
    assert.ok(!app.commands().includes('tumboScriptStopped'));
});

test('each of the six event hats runs on its event, with its cube where it has one', async () => {
    const hats = ['tumbo_event_on_happy_face', 'tumbo_event_on_sad_face', 'tumbo_event_on_face',
        'tumbo_event_on_see_cube', 'tumbo_event_on_cube_tap', 'tumbo_event_on_cube_moved'];
    for (const hat of hats) {
        const blocks = chain('v', 'tumbo_vert_when_green_flag');
        blocks.h = {opcode: hat, topLevel: true, fields: hat.includes('cube') ? {CUBE_SELECT: '3'} : {}, next: 's'};
        blocks.s = {opcode: 'tumbo_vert_tumboface_display', parent: 'h'};
        const {app, runner} = runnerFor('v', blocks);
        runner.greenFlag();
        for (const other of hats.filter((h) => h !== hat))
            runner.startHats(other, {CUBE_SELECT: '3'});
        assert.equal(app.requests.length, 3, hat);
        runner.startHats(hat, hat.includes('cube') ? {CUBE_SELECT: '3'} : null);
        assert.equal(app.last().command, 'tumboVertTumboFaceDisplay', hat);
    }
});

test('the picture grammar\'s tap hat waits for a tap, runs its chain, and waits again', async () => {
    const {app, runner, answer} = runnerFor('h', chain('h', 'tumbo_when_cube_tapped',
        ['tumbo_play_animation', {ANIMATION: '1'}]));
    runner.greenFlag();
    assert.equal(app.last().command, 'tumboWaitForCubeTap');
    await answer(app.last());
    assert.deepEqual([app.last().command, app.last().argInt], ['tumboPlayAnimation', 1]);
    await answer(app.last());
    assert.equal(app.last().command, 'tumboWaitForCubeTap');
    assert.ok(runner.isRunning);
});

test('loops and conditions read the world state that the app sends', async () => {
    const blocks = {
        hat: {opcode: 'tumbo_vert_when_green_flag', topLevel: true, next: 'loop'},
        loop: {opcode: 'controls_repeat', parent: 'hat', fields: {TIMES: 3}, inputs: {DO: 'if'}},
        if: {opcode: 'controls_if', parent: 'loop', inputs: {IF0: 'seen', DO0: 'draw'}},
        seen: {opcode: 'tumbo_cube_is_visible', parent: 'if', fields: {CUBE_SELECT: '1'}},
        draw: {opcode: 'tumbo_vert_tumboface_fill_circle', parent: 'if'},
    };
    const {app, runner, answerAll, passTime} = runnerFor('v', blocks);
    runner.state = {cube1: {isVisible: true}};
    runner.greenFlag();
    assert.equal(app.last().command, 'tumboVertTumboFaceFillCircle');
    runner.state = {cube1: {isVisible: false}};
    await answerAll();
    await passTime();
    assert.deepEqual(app.commands().slice(3), ['tumboVertTumboFaceFillCircle', 'tumboScriptStopped']);
});

test('waiting and broadcasts are the page\'s own, and take their time', async () => {
    const blocks = chain('v', 'tumbo_vert_when_green_flag', ['tumbo_vert_wait_seconds', {SECONDS: 2}],
        ['event_broadcastandwait', {BROADCAST: 'go'}], ['tumbo_vert_tumboface_display']);
    Object.assign(blocks, {r: {opcode: 'event_whenbroadcastreceived', topLevel: true, fields: {BROADCAST: 'go'},
        next: 'rs'}, rs: {opcode: 'tumbo_vert_tumboface_clear', parent: 'r'}});
    const {app, runner, answerAll, passTime} = runnerFor('v', blocks);
    runner.greenFlag();
    await answerAll();
    assert.equal(app.requests.length, 3, 'it waits');
    await passTime();
    assert.equal(app.last().command, 'tumboVertTumboFaceClear');
    await answerAll();
    assert.deepEqual(app.commands().slice(3), ['tumboVertTumboFaceClear', 'tumboVertTumboFaceDisplay',
        'tumboScriptStopped']);
});

test('a request with a member of the wrong type is refused before it goes out', () => {
    const cases = [{argUInt: -1}, {argUInt: 1.5}, {argInt: 2 ** 31}, {argFloat: NaN}, {argFloat: Infinity},
        {argBool: 'true'}, {argString: 5}, {argColour: 1}];
    for (const members of cases)
        assert.throws(() => page.checkRequest(Object.assign({requestId: 1, command: 'x'}, members)), TypeError,
            JSON.stringify(members));
    assert.equal(page.toColour('#45B3FF'), 0x45b3ffff);
    assert.equal(page.toUInt(-3), 0);
});
