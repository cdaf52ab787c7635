// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { installFakeShell, type FakeShell } from "../../foundation/desktop/fakeShell";
import { cashierBody, pinDigits } from "../api/cashiers";
import { canOpenTillWindow, openTillWindow } from "../printing/printerCommands";
import { pairingLabel, tillOpening } from "./tillOpening";

const pairedTo = (registerCode: string) => ({ secret: "s", registerCode, deviceLabel: null });

describe("opening the till", () => {
  it.each([
    ["a separate till address", "https://till.kestrane.com", pairedTo("R1"), "pairingLink"],
    ["this register's device", "", pairedTo("R1"), "open"],
    ["another register's device", "", pairedTo("R2"), "repair"],
    ["an unpaired device", "", null, "pair"],
  ] as const)("on %s goes the way %s", (_case, base, device, way) => {
    expect(tillOpening(base, device, "R1")).toBe(way);
  });

  it.each([
    ["Mozilla/5.0 (Linux; Android 14) Mobile Safari/537.36", "Tablet"],
    ["Mozilla/5.0 (X11; Linux x86_64) Chrome/131.0", null],
  ])("labels a device paired from %s as %s", (userAgent, label) => {
    expect(pairingLabel(userAgent)).toBe(label);
  });

  it.each([
    [true, "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15", true],
    [true, "Mozilla/5.0 (iPad; CPU OS 17_0 like Mac OS X)", false],
    [true, "Mozilla/5.0 (Linux; android 14)", false],
    [true, "Mozilla/5.0 (IPHONE)", false],
    [false, "Mozilla/5.0 (X11; Linux x86_64)", false],
  ])("inside the desktop app %s with %s, a till window is %s", (desktop, userAgent, can) => {
    expect(canOpenTillWindow(desktop, userAgent)).toBe(can);
  });
});

describe("the till window command", () => {
  let shell: FakeShell | null = null;
  afterEach(() => {
    shell?.remove();
    shell = null;
  });

  it("invokes the shell's command without arguments", async () => {
    shell = installFakeShell({ pos_open_till_window: () => null });
    await openTillWindow();
    expect(shell.calls).toEqual([{ name: "pos_open_till_window", args: undefined }]);
  });

  it("turns a rejection that is text into an error with that text", async () => {
    shell = installFakeShell({
      pos_open_till_window: () => {
        throw new Error("The till window could not be opened: no display");
      },
    });
    await expect(openTillWindow()).rejects.toThrow("The till window could not be opened: no display");
  });
});

describe("the cashier form", () => {
  it.each([
    ["12a3-4", "1234"],
    ["1234567", "123456"],
    ["  ", ""],
  ])("keeps the digits of %j: %j", (typed, kept) => {
    expect(pinDigits(typed)).toBe(kept);
  });

  it.each([
    ["", { name: "Ben", active: true, canApprove: false }],
    ["2468", { name: "Ben", active: true, canApprove: false, pin: "2468" }],
  ])("sends the PIN %j as %o", (pin, body) => {
    expect(cashierBody({ name: "Ben", active: true, canApprove: false, pin })).toEqual(body);
  });
});
