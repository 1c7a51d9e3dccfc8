package com.brelmonto.tolvane;

import java.io.IOException;
import java.io.RandomAccessFile;
import java.nio.charset.StandardCharsets;

/**
 * Follows the run's log file for wait-log steps: each search goes on after the line that the
 * previous one matched, so a series of waits checks that lines come in that order. A file that
 * became shorter (a new log) is read again from its start.
 */
final class LogTail {
    private static final int CHUNK = 64 * 1024;
    /** A longer line is searched in pieces of this size. */
    private static final int MAX_LINE = 64 * 1024;

    private String path = "";
    private long offset;
    private final byte[] chunk = new byte[CHUNK];
    private byte[] line = new byte[256];
    private int lineLength;

    /**
     * Follows the file from the end of its last complete line on: only what is written from now
     * is searched. A file not there yet is read from its start once it is.
     */
    void startAtEnd(String file) {
        path = file == null ? "" : file;
        offset = 0;
        lineLength = 0;
        if (path.isEmpty()) return;
        try (RandomAccessFile in = new RandomAccessFile(path, "r")) {
            long at = in.length();
            // A line still being written belongs to what is to come.
            while (at > 0) {
                in.seek(at - 1);
                if (in.read() == '\n') break;
                --at;
            }
            offset = at;
        } catch (IOException e) {
            offset = 0;
        }
    }

    /** Whether a complete line read since the last match contains the text; reads what is new. */
    boolean findNext(String file, String text) {
        if (file == null || file.isEmpty()) return false;
        if (!file.equals(path)) {
            path = file;
            offset = 0;
            lineLength = 0;
        }
        byte[] needle = text.getBytes(StandardCharsets.UTF_8);
        try (RandomAccessFile in = new RandomAccessFile(path, "r")) {
            long length = in.length();
            if (length < offset) {
                offset = 0;
                lineLength = 0;
            }
            in.seek(offset);
            int n;
            while ((n = in.read(chunk)) > 0) {
                for (int i = 0; i < n; ++i) {
                    byte c = chunk[i];
                    if (c == '\n' || lineLength == MAX_LINE) {
                        boolean hit = contains(line, lineLength, needle);
                        lineLength = 0;
                        if (hit) {
                            // The next search starts after this line.
                            offset += i + 1;
                            return true;
                        }
                        if (c == '\n') continue;
                    }
                    if (lineLength == line.length) line = java.util.Arrays.copyOf(line, line.length * 2);
                    line[lineLength++] = c;
                }
                offset += n;
            }
        } catch (IOException e) {
            return false; // not there yet
        }
        return false;
    }

    private static boolean contains(byte[] hay, int length, byte[] needle) {
        outer:
        for (int i = 0; i + needle.length <= length; ++i) {
            for (int j = 0; j < needle.length; ++j) {
                if (hay[i + j] != needle[j]) continue outer;
            }
            return true;
        }
        return false;
    }
}
