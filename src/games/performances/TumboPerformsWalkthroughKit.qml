import Tumbo.Ui

// The walkthrough's balloons, continue buttons and dimmer over the performance screen. The balloon over the show's
// places stands to their left, over the dimmed toolbox, so that the preview on the right stays in sight.
WalkthroughKit { bottomLeansLeft: true }
