package com.brelmonto.tolvane;

import com.brelmonto.tolvane.engine.TolvaneRenderer;
import com.brelmonto.tolvane.engine.TolvaneSurface;

/**
 * Turns the window's input records into what a device's views send the renderer: the left
 * mouse button is touch 0, back, menu and the arrow keys (the direction keys, pressed and
 * released) go to the key handler, and focus changes pause and resume the app. While a text
 * field has the keyboard, keys that type go to it as a device's keyboard sends them (the
 * characters, return as "\n", backspace as a backward deletion) and not to the key handler.
 */
public final class InputForwarder {
    private static final int FIRST_DIRECTION = 19;
    private static final int KEY_BACK = 4;
    private static final int KEY_DEL = 67;
    private boolean paused;
    private boolean pointerDown;
    /** Direction keys 19 to 22 held down in the window. */
    private final boolean[] held = new boolean[4];
    private final int[] ids = new int[1];
    private final float[] xs = new float[1];
    private final float[] ys = new float[1];

    /** Forwards a batch of TolvaneSurface records; true when the window asked to close. */
    public boolean forward(int[] ev) {
        boolean close = false;
        for (int i = 0; ev != null && i + TolvaneSurface.EVENT_INTS <= ev.length; i += TolvaneSurface.EVENT_INTS) {
            float x = ev[i + 1], y = ev[i + 2];
            switch (ev[i]) {
                case TolvaneSurface.POINTER_DOWN:
                    if (ev[i + 3] == 1 && !pointerDown) {
                        pointerDown = true;
                        TolvaneRenderer.nativeTouchesBegin(0, x, y);
                    }
                    break;
                case TolvaneSurface.POINTER_MOVE:
                    if (pointerDown) {
                        xs[0] = x;
                        ys[0] = y;
                        TolvaneRenderer.nativeTouchesMove(ids, xs, ys);
                    }
                    break;
                case TolvaneSurface.POINTER_UP:
                    if (ev[i + 3] == 1 && pointerDown) {
                        pointerDown = false;
                        TolvaneRenderer.nativeTouchesEnd(0, x, y);
                    }
                    break;
                case TolvaneSurface.KEY_DOWN: {
                    int code = ev[i + 1];
                    int ch = ev[i + 2];
                    // The field takes the text only while it is attached (its keyboard is up).
                    if (ch > 0 && Character.isValidCodePoint(ch)
                            && TolvaneRenderer.nativeInsertText(new String(Character.toChars(ch)))) {
                        break;
                    }
                    if (code == KEY_DEL) {
                        if (TolvaneRenderer.nativeDeleteBackward()) break;
                        code = KEY_BACK;
                    }
                    if (code == 0) break;
                    if (isDirection(code)) {
                        // A held key repeats; the game hears the press once.
                        if (held[code - FIRST_DIRECTION]) break;
                        held[code - FIRST_DIRECTION] = true;
                    }
                    TolvaneRenderer.nativeKeyDown(code);
                    break;
                }
                case TolvaneSurface.KEY_UP:
                    if (isDirection(ev[i + 1]) && held[ev[i + 1] - FIRST_DIRECTION]) {
                        held[ev[i + 1] - FIRST_DIRECTION] = false;
                        TolvaneRenderer.nativeKeyUp(ev[i + 1]);
                    }
                    break;
                case TolvaneSurface.FOCUS_OUT:
                    releaseDirections();
                    if (!paused) {
                        paused = true;
                        TolvaneRenderer.nativeOnPause();
                    }
                    break;
                case TolvaneSurface.FOCUS_IN:
                    if (paused) {
                        paused = false;
                        TolvaneRenderer.nativeOnResume();
                    }
                    break;
                case TolvaneSurface.CLOSE:
                    close = true;
                    break;
                default:
                    break;
            }
        }
        return close;
    }

    private static boolean isDirection(int keyCode) {
        return keyCode >= FIRST_DIRECTION && keyCode < FIRST_DIRECTION + 4;
    }

    /** A window that loses the focus never hears the release: the keys are let go. */
    void releaseDirections() {
        for (int d = 0; d < held.length; ++d) {
            if (held[d]) {
                held[d] = false;
                TolvaneRenderer.nativeKeyUp(FIRST_DIRECTION + d);
            }
        }
    }

    /** True between a focus loss and the focus coming back: a paused app draws nothing. */
    public boolean isPaused() {
        return paused;
    }
}
