package com.brelmonto.tolvane;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import javax.sound.sampled.AudioInputStream;
import javax.sound.sampled.AudioSystem;
import javax.sound.sampled.Clip;
import javax.sound.sampled.DataLine;
import javax.sound.sampled.LineEvent;

/**
 * The voice recorder of the app. The desktop has no microphone to ask: a recording writes a
 * short generated tone (a 16-bit mono WAV file) into the file the library names, and playing
 * uses the Java sound API when the machine has an output line. Every call is recorded
 * (C2Java.recordCall) so that tests can check what the library asked for.
 */
public final class C2Java2 {
    /** Status of the last recording: 0 good, 1 the file could not be written, 2 nothing recorded. */
    public static final int STATUS_OK = 0;
    public static final int STATUS_WRITE_FAILED = 1;
    public static final int STATUS_EMPTY = 2;

    static final int SAMPLE_RATE = 8000;
    static final double TONE_SECONDS = 1.5;
    static final double TONE_HZ = 440.0;

    private static String recordingFile;
    private static int status = STATUS_EMPTY;
    private static Clip playing;

    private C2Java2() {}

    public static synchronized void startRecord(String file) {
        C2Java.recordCall("C2Java2.startRecord", file);
        recordingFile = file;
        status = STATUS_EMPTY;
    }

    /** Writes the recording; returns its size in bytes, or -1 when nothing was written. */
    public static synchronized int endRecord() {
        C2Java.record("C2Java2.endRecord");
        if (recordingFile == null) return -1;
        String file = recordingFile;
        recordingFile = null;
        try {
            byte[] wav = toneWav();
            try (OutputStream out = new FileOutputStream(file)) {
                out.write(wav);
            }
            status = STATUS_OK;
            return wav.length;
        } catch (IOException e) {
            System.err.println("tolvane-host: cannot write the recording " + file + ": " + e.getMessage());
            status = STATUS_WRITE_FAILED;
            return -1;
        }
    }

    public static synchronized int getRecordStatus() {
        C2Java.record("C2Java2.getRecordStatus");
        return status;
    }

    public static synchronized void playRecord(String file) {
        C2Java.recordCall("C2Java2.playRecord", file);
        if (file == null || !new File(file).isFile()) return;
        if (!HostConfig.get("voice.play").isEmpty() && !"1".equals(HostConfig.get("voice.play"))) return;
        try {
            stopPlaying();
            AudioInputStream in = AudioSystem.getAudioInputStream(new File(file));
            DataLine.Info info = new DataLine.Info(Clip.class, in.getFormat());
            if (!AudioSystem.isLineSupported(info)) {
                in.close();
                return;
            }
            Clip clip = (Clip) AudioSystem.getLine(info);
            clip.open(in);
            in.close();
            clip.addLineListener(e -> {
                if (e.getType() == LineEvent.Type.STOP) clip.close();
            });
            clip.start();
            playing = clip;
        } catch (Exception | LinkageError e) {
            // No sound device (a server or a container): the call stays recorded, nothing plays.
            System.err.println("tolvane-host: voice not played: " + e);
        }
    }

    public static synchronized void cancelAudio() {
        C2Java.record("C2Java2.cancelAudio");
        recordingFile = null;
        status = STATUS_EMPTY;
    }

    private static void stopPlaying() {
        if (playing != null) {
            playing.stop();
            playing.close();
            playing = null;
        }
    }

    /** A 440 Hz tone of 1.5 s with short fades, as a RIFF/WAVE file of 16-bit mono PCM. */
    static byte[] toneWav() {
        int samples = (int) (SAMPLE_RATE * TONE_SECONDS);
        int dataBytes = samples * 2;
        byte[] out = new byte[44 + dataBytes];
        putAscii(out, 0, "RIFF");
        putInt(out, 4, 36 + dataBytes);
        putAscii(out, 8, "WAVE");
        putAscii(out, 12, "fmt ");
        putInt(out, 16, 16);
        putShort(out, 20, 1);
        putShort(out, 22, 1);
        putInt(out, 24, SAMPLE_RATE);
        putInt(out, 28, SAMPLE_RATE * 2);
        putShort(out, 32, 2);
        putShort(out, 34, 16);
        putAscii(out, 36, "data");
        putInt(out, 40, dataBytes);
        int fade = SAMPLE_RATE / 20;
        for (int i = 0; i < samples; ++i) {
            double gain = Math.min(1.0, Math.min(i, samples - 1 - i) / (double) fade);
            double v = Math.sin(2 * Math.PI * TONE_HZ * i / SAMPLE_RATE) * 0.4 * gain;
            putShort(out, 44 + i * 2, (int) Math.round(v * 32767));
        }
        return out;
    }

    private static void putAscii(byte[] b, int at, String s) {
        for (int i = 0; i < s.length(); ++i) b[at + i] = (byte) s.charAt(i);
    }

    private static void putShort(byte[] b, int at, int v) {
        b[at] = (byte) v;
        b[at + 1] = (byte) (v >> 8);
    }

    private static void putInt(byte[] b, int at, int v) {
        putShort(b, at, v);
        putShort(b, at + 2, v >> 16);
    }
}
