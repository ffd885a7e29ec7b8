package com.vantorel.pelliwig.test;

import java.util.Objects;

/** Counts failed checks; a run with any failure exits with status 1. */
final class Check {
    private int failures;

    void that(String what, boolean ok) {
        if (ok) {
            System.out.println("ok: " + what);
        } else {
            failures++;
            System.out.println("FAILED: " + what);
        }
    }

    void equal(String what, Object expected, Object actual) {
        that(what + " (expected " + expected + ", got " + actual + ")", Objects.equals(expected, actual));
    }

    /** Exits with status 1 after a failure; otherwise returns, so that main ends normally. */
    void finish() {
        if (failures > 0) {
            System.out.println(failures + " check(s) failed");
            System.exit(1);
        }
        System.out.println("all checks passed");
    }
}
