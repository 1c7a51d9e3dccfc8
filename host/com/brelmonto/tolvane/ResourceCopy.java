package com.brelmonto.tolvane;

import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.util.ArrayList;
import java.util.Enumeration;
import java.util.List;
import java.util.function.IntConsumer;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

/**
 * The first-run copy of the shipped resources: every file under "assets/" of the app package
 * goes to the same relative path in the resource folder. Progress runs over five phases of 100
 * as the update screen shows them: 0-100 reading the package's index, 101-400 copying (by
 * bytes), 401-499 checking the copied sizes, and 500 when everything is in place. Members whose
 * names are absolute or climb out with ".." are refused and skipped.
 */
final class ResourceCopy {
    static final String ASSETS = "assets/";
    /** The error numbers the update screen gets when the copy fails: as a rule, ... */
    static final int FAIL_TAG = 12;
    /** ... for want of space (the update screen's "not enough free space") ... */
    static final int NO_SPACE_TAG = 16;
    /** ... and on storage that takes no writes. */
    static final int READ_ONLY_TAG = 17;

    private ResourceCopy() {}

    /** The name below the folder for a package member, or null when it is not a file to copy. */
    static String relativeName(String member) {
        if (!member.startsWith(ASSETS) || member.endsWith("/")) return null;
        String rel = member.substring(ASSETS.length());
        if (rel.isEmpty()) return null;
        return rel;
    }

    /** Whether a relative name stays inside the folder it is copied to. */
    static boolean isSafe(String rel) {
        if (rel.startsWith("/") || rel.startsWith("\\") || rel.indexOf('\0') >= 0 || rel.indexOf('\\') >= 0) return false;
        if (rel.length() > 1 && rel.charAt(1) == ':') return false;
        for (String part : rel.split("/", -1)) {
            if (part.equals("..") || part.isEmpty()) return false;
        }
        return true;
    }

    /**
     * The error number for a failed write into the folder: what the system said (its Linux
     * wording, which names the errno), or a store left with less room than the write needed.
     */
    static int failTagFor(IOException e, Path folder, long needed) {
        String m = String.valueOf(e.getMessage());
        if (m.contains("No space left on device") || m.contains("Disk quota exceeded") || m.contains("File too large"))
            return NO_SPACE_TAG;
        if (e instanceof java.nio.file.AccessDeniedException || m.contains("Read-only file system")
                || m.contains("Permission denied"))
            return READ_ONLY_TAG;
        try {
            for (Path p = folder; p != null; p = p.getParent()) {
                if (!Files.exists(p)) continue;
                if (Files.getFileStore(p).getUsableSpace() < needed) return NO_SPACE_TAG;
                break;
            }
        } catch (IOException | RuntimeException ignored) {
            // no store to ask: the copy's own failure stands
        }
        return FAIL_TAG;
    }

    /**
     * Copies the package into the folder, reporting through `percent`; the number of files
     * copied, or minus the update screen's error number (with a message on standard error)
     * when the copy failed.
     */
    static int copy(String packagePath, String folder, IntConsumer percent) {
        percent.accept(0);
        Path dest = Paths.get(folder).toAbsolutePath().normalize();
        try (ZipFile zip = new ZipFile(new File(packagePath))) {
            List<ZipEntry> files = new ArrayList<>();
            long total = 0;
            Enumeration<? extends ZipEntry> all = zip.entries();
            while (all.hasMoreElements()) {
                ZipEntry e = all.nextElement();
                String rel = relativeName(e.getName());
                if (rel == null || e.isDirectory()) continue;
                if (!isSafe(rel) || !dest.resolve(rel).normalize().startsWith(dest)) {
                    System.err.println("tolvane-host: refused app package member " + e.getName());
                    continue;
                }
                files.add(e);
                total += Math.max(e.getSize(), 0);
            }
            percent.accept(100);

            long done = 0;
            try {
                Files.createDirectories(dest);
            } catch (IOException e) {
                return failed(packagePath, folder, e, failTagFor(e, dest, total));
            }
            byte[] buf = new byte[64 * 1024];
            int shown = 100;
            for (ZipEntry e : files) {
                Path out = dest.resolve(relativeName(e.getName())).normalize();
                Path parent = out.getParent();
                Path tmp = out.resolveSibling(out.getFileName() + ".copying");
                try {
                    if (parent != null) Files.createDirectories(parent);
                    try (InputStream in = zip.getInputStream(e); OutputStream os = Files.newOutputStream(tmp)) {
                        int n;
                        while ((n = in.read(buf)) > 0) {
                            os.write(buf, 0, n);
                            done += n;
                            int p = 100 + (int) (total > 0 ? Math.min(300, done * 300 / total) : 300);
                            if (p != shown) percent.accept(shown = p);
                        }
                    }
                    Files.move(tmp, out, StandardCopyOption.REPLACE_EXISTING);
                } catch (IOException x) {
                    try {
                        Files.deleteIfExists(tmp);
                    } catch (IOException | RuntimeException ignored) {
                        // the half-written file goes with the next copy
                    }
                    return failed(packagePath, folder, x, failTagFor(x, dest, Math.max(total - done, 1)));
                }
            }
            percent.accept(400);

            for (int i = 0; i < files.size(); ++i) {
                ZipEntry e = files.get(i);
                Path out = dest.resolve(relativeName(e.getName())).normalize();
                if (e.getSize() >= 0 && Files.size(out) != e.getSize()) {
                    System.err.println("tolvane-host: the copy of " + e.getName() + " has the wrong size");
                    return -FAIL_TAG;
                }
                int p = 400 + (int) ((i + 1) * 99L / files.size());
                if (p != shown) percent.accept(shown = p);
            }
            percent.accept(500);
            return files.size();
        } catch (IOException | RuntimeException e) {
            System.err.println("tolvane-host: cannot copy the shipped resources from " + packagePath + " to " + folder
                    + ": " + e.getMessage());
            return -FAIL_TAG;
        }
    }

    private static int failed(String packagePath, String folder, IOException e, int tag) {
        System.err.println("tolvane-host: cannot copy the shipped resources from " + packagePath + " to " + folder
                + ": " + e.getMessage() + " (error " + tag + ")");
        return -tag;
    }
}
