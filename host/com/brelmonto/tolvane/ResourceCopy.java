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
    /** The error number the update screen gets when the copy fails. */
    static final int FAIL_TAG = 12;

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
     * Copies the package into the folder, reporting through `percent`; the number of files
     * copied, or -1 (with a message on standard error) when the copy failed.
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

            Files.createDirectories(dest);
            byte[] buf = new byte[64 * 1024];
            long done = 0;
            int shown = 100;
            for (ZipEntry e : files) {
                Path out = dest.resolve(relativeName(e.getName())).normalize();
                Path parent = out.getParent();
                if (parent != null) Files.createDirectories(parent);
                Path tmp = out.resolveSibling(out.getFileName() + ".copying");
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
            }
            percent.accept(400);

            for (int i = 0; i < files.size(); ++i) {
                ZipEntry e = files.get(i);
                Path out = dest.resolve(relativeName(e.getName())).normalize();
                if (e.getSize() >= 0 && Files.size(out) != e.getSize()) {
                    System.err.println("tolvane-host: the copy of " + e.getName() + " has the wrong size");
                    return -1;
                }
                int p = 400 + (int) ((i + 1) * 99L / files.size());
                if (p != shown) percent.accept(shown = p);
            }
            percent.accept(500);
            return files.size();
        } catch (IOException | RuntimeException e) {
            System.err.println("tolvane-host: cannot copy the shipped resources from " + packagePath + " to " + folder
                    + ": " + e.getMessage());
            return -1;
        }
    }
}
