import Tumbo.Ui

// The walkthrough's balloons, continue buttons and dimmer over the performance screen.
WalkthroughKit {}
