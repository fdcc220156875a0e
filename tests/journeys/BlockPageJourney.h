#pragma once

// The fixture of the block page's journeys: the block page, and a child's finger on its blocks, dragged out of the
// palette onto a socket, near one or to a free place, and their text edited.

#include "journeys/BlockPage.h"

namespace Quor::Tumbo::Testing {

class BlockPageJourney : public BlockPage {
protected:
    /// Drags a block of this type out of the palette so that it snaps onto the socket of the block `onto`. Every drag
    /// takes a block near its top left corner, where one that holds others has its body rather than its mouth.
    void DragBlockOnto(const QString& type, const QString& onto) {
        const QString grab = QString(R"((() => {
            const ws = Blockly.getMainWorkspace();
            const block = ws.getFlyout().getWorkspace().getTopBlocks(true).find((b) => b.type === %1);
            const r = block.getSvgRoot().getBoundingClientRect();
            return [r.x + Math.min(40, r.width / 3), r.y + Math.min(r.height / 2, 24)];
        })())")
                                 .arg(Quoted(type));
        // Where the grabbed point must go for the block's plug to sit in the socket.
        const QString drop = QString(R"((() => {
            const ws = Blockly.getMainWorkspace();
            ws.getFlyout().getWorkspace();
            const flyoutBlock = ws.getFlyout().getWorkspace().getTopBlocks(true).find((b) => b.type === %1);
            const r = flyoutBlock.getSvgRoot().getBoundingClientRect();
            const target = %2;
            const socket = target.getInput('NEXT').connection;
            const at = Blockly.utils.svgMath.wsToScreenCoordinates(ws, new Blockly.utils.Coordinate(socket.x, socket.y));
            const plug = flyoutBlock.outputConnection;
            const plugAt = Blockly.utils.svgMath.wsToScreenCoordinates(flyoutBlock.workspace,
                new Blockly.utils.Coordinate(plug.x, plug.y));
            return [at.x + (r.x + Math.min(40, r.width / 3) - plugAt.x), at.y + (r.y + Math.min(r.height / 2, 24) - plugAt.y)];
        })())")
                                 .arg(Quoted(type), onto);
        const int blocks = SettledBlockCount();
        SlideMouse(Point(grab), Point(drop));
        WaitForNewBlock(blocks);
    }

    /// Drags a block of this type out of the palette to a free place of the workspace, in the page's pixels.
    void DragBlockTo(const QString& type, QPointF inPage) {
        const int blocks = SettledBlockCount();
        const QPointF from = Point(QString(R"((() => {
            const block = Blockly.getMainWorkspace().getFlyout().getWorkspace().getTopBlocks(true)
                .find((b) => b.type === %1);
            const r = block.getSvgRoot().getBoundingClientRect();
            return [r.x + Math.min(40, r.width / 3), r.y + Math.min(r.height / 2, 24)];
        })())")
                                       .arg(Quoted(type)));
        SlideMouse(from, OnCanvas(inPage));
        WaitForNewBlock(blocks);
    }

    /// Whether the hint to press Play stands just below it, and how many blocks it covers, once they have settled: a
    /// block just dropped may still cross it on its way, on a busy machine.
    QString WhereThePlayHintStands() {
        SettledBlockCount();
        return Evaluate(R"((() => {
            const hint = document.getElementById('play-hint').getBoundingClientRect();
            const play = document.getElementById('run').getBoundingClientRect();
            const meets = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
            const blocks = Blockly.getMainWorkspace().getAllBlocks(false)
                .filter((block) => meets(hint, block.getSvgRoot().getBoundingClientRect()));
            const nearPlay = hint.top >= play.bottom && hint.top - play.bottom < play.height &&
                hint.left < play.right && play.left < hint.right;
            return (hint.width > 0 && nearPlay ? 'below Play' : 'elsewhere') + ', ' + blocks.length + ' blocks under it';
        })())")
            .toString();
    }

    /// The workspace's blocks, once none of them moves any more: a block that is dropped settles and bumps its
    /// neighbours for a while, and a drag that is aimed meanwhile misses on a busy machine.
    int SettledBlockCount() {
        const QString places = "(() => { const ws = Blockly.getMainWorkspace(); if (ws.isDragging()) return null;"
                               " return ws.getAllBlocks(false).map((b) => { const xy = b.getRelativeToSurfaceXY();"
                               " return xy.x + ',' + xy.y; }).join(' '); })()";
        QVariant last;
        WaitForPage("the blocks to settle", [&] {
            const QVariant now = Evaluate(places);
            const bool isStill = !now.isNull() && now == last;
            last = now;
            if (!isStill)
                Pass(250);
            return isStill;
        });
        return Evaluate("Blockly.getMainWorkspace().getAllBlocks(false).length").toInt();
    }
    void WaitForNewBlock(int blocksBefore) {
        WaitForPage("the dragged block in the workspace", [&] {
            return Evaluate("Blockly.getMainWorkspace().getAllBlocks(false).length").toInt() > blocksBefore;
        });
    }

    void SlideMouse(QPointF from, QPointF to) {
        Press(from);
        Pass(30);
        for (int move = 1; move <= 12; ++move) {
            MoveTo(from + (to - from) * move / 12);
            Pass(15);
        }
        Pass(60);
        Release();
        Pass(150);
    }

    /// Drags a block of this type out of the palette and drops it `offset` workspace units away from where it would sit
    /// in the socket of the block `onto`, the way a child aims; `whileOver` is asked just before the drop.
    void DropNear(const QString& type, const QString& onto, QPointF offset,
                  const std::function<void()>& whileOver = {}) {
        DropAtSocket(type,
                     "((target) => target.getInput('NEXT') ? target.getInput('NEXT').connection :"
                     " target.nextConnection)(" +
                         onto + ")",
                     offset, whileOver);
    }

    /// The same, into the socket that the script `socket` gives, such as a condition's input.
    void DropAtSocket(const QString& type, const QString& socket, QPointF offset = {},
                      const std::function<void()>& whileOver = {}) {
        const QString flyoutBlock =
            QString(
                "Blockly.getMainWorkspace().getFlyout().getWorkspace().getTopBlocks(true).find((b) => b.type === %1)")
                .arg(Quoted(type));
        const QString grab = QString(R"((() => {
            const r = %1.getSvgRoot().getBoundingClientRect();
            return [r.x + Math.min(40, r.width / 3), r.y + Math.min(r.height / 2, 24)];
        })())")
                                 .arg(flyoutBlock);
        // The plug: a picture block's or a value's output, or a word block's previous connection.
        const QString drop = QString(R"((() => {
            const ws = Blockly.getMainWorkspace();
            const block = %1;
            const r = block.getSvgRoot().getBoundingClientRect();
            const socket = %2;
            const plug = block.outputConnection || block.previousConnection;
            const at = Blockly.utils.svgMath.wsToScreenCoordinates(ws, new Blockly.utils.Coordinate(socket.x, socket.y));
            const plugAt = Blockly.utils.svgMath.wsToScreenCoordinates(block.workspace,
                new Blockly.utils.Coordinate(plug.x, plug.y));
            return [at.x + (r.x + Math.min(40, r.width / 3) - plugAt.x) + %3 * ws.scale,
                    at.y + (r.y + Math.min(r.height / 2, 24) - plugAt.y) + %4 * ws.scale];
        })())")
                                 .arg(flyoutBlock, socket)
                                 .arg(offset.x())
                                 .arg(offset.y());
        const int blocks = SettledBlockCount();
        const QPointF from = Point(grab), to = Point(drop);
        Press(from);
        Pass(30);
        for (int move = 1; move <= 12; ++move) {
            MoveTo(from + (to - from) * move / 12);
            Pass(15);
        }
        Pass(200);
        if (whileOver)
            whileOver();
        Release();
        Pass(150);
        WaitForNewBlock(blocks);
    }

    /// Taps a block's text field and types over it, as a child does.
    void EditField(const QString& block, const QString& field, const QString& text) {
        const QPointF at = Point(QString("(() => { const r = %1.getField(%2).getSvgRoot().getBoundingClientRect();"
                                         " return [r.x + r.width / 2, r.y + r.height / 2]; })()")
                                     .arg(block, Quoted(field)));
        Tap(at);
        Pass(300);
        Type(text);
        PressKey(Qt::Key_Return);
        Pass(300);
    }

    /// The last block of the workspace's chain that starts at a hat of this type, as a script.
    static QString LastOfChain(const QString& hat) {
        return QString("(() => { let b = Blockly.getMainWorkspace().getTopBlocks(true).find((t) => t.type === '%1');"
                       " while (b.getInputTargetBlock('NEXT')) b = b.getInputTargetBlock('NEXT'); return b; })()")
            .arg(hat);
    }

    /// The last block of the word grammar's stack that starts at a hat of this type, as a script.
    static QString LastOfStack(const QString& hat) {
        return QString("(() => { let b = Blockly.getMainWorkspace().getTopBlocks(true).find((t) => t.type === '%1');"
                       " while (b.getNextBlock()) b = b.getNextBlock(); return b; })()")
            .arg(hat);
    }
    QString TopBlockSizes() {
        return Evaluate("Blockly.getMainWorkspace().getTopBlocks(true).map((b) => b.getDescendants().length).join()")
            .toString();
    }
    /// Opens a category of the word grammar's palette, counted from the top.
    void TapCategory(int index) {
        Tap(Point(QString("(() => { const r = Blockly.getMainWorkspace().getToolbox().getToolboxItems()[%1].getDiv()"
                          ".getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()")
                      .arg(index)));
        Pass(400);
    }

    /// Taps a field of a block in the palette, and says what came of it.
    QString TapFieldInDrawer(const QString& type, const QString& field) {
        const QString count = "Blockly.getMainWorkspace().getAllBlocks(false).length";
        const int before = Evaluate(count).toInt();
        Tap(Point(QString("(() => { const block = Blockly.getMainWorkspace().getFlyout().getWorkspace()"
                          ".getTopBlocks(true).find((b) => b.type === %1);"
                          " const r = block.getField(%2).getSvgRoot().getBoundingClientRect();"
                          " return [r.x + r.width / 2, r.y + r.height / 2]; })()")
                      .arg(Quoted(type), Quoted(field))));
        Pass(500);
        const bool opened = Evaluate("Blockly.DropDownDiv.isVisible() || Blockly.WidgetDiv.isVisible()").toBool();
        return QString("%1 blocks added%2").arg(Evaluate(count).toInt() - before).arg(opened ? ", opened" : "");
    }

    /// Scrolls the palette, as a child swipes it, until a block of this type stands wholly in it.
    void ShowInDrawer(const QString& type) {
        const QString block = QString("Blockly.getMainWorkspace().getFlyout().getWorkspace().getTopBlocks(true)"
                                      ".find((b) => b.type === %1)")
                                  .arg(Quoted(type));
        const QString isInSight =
            QString("(() => {"
                    " const box = document.querySelector('svg.blocklyFlyout').getBoundingClientRect();"
                    " const r = %1.getSvgRoot().getBoundingClientRect();"
                    " return r.left >= box.left && r.right <= box.right && r.top >= box.top &&"
                    " r.bottom <= box.bottom; })()")
                .arg(block);
        if (Evaluate(isInSight).toBool())
            return;
        Evaluate(QString("(() => { const drawer = Blockly.getMainWorkspace().getFlyout().getWorkspace();"
                         " const at = %1.getRelativeToSurfaceXY();"
                         " drawer.scroll(-at.x * drawer.scale + 20, -at.y * drawer.scale + 20); return true; })()")
                     .arg(block));
        WaitForPage(type + " in the palette", [&] { return Evaluate(isInSight).toBool(); });
        Pass(300);
    }
};

} // namespace Quor::Tumbo::Testing
