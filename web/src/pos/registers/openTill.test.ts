// @vitest-environment jsdom
import { beforeEach, describe, expect, it, vi } from "vitest";
import {
  getPosDevice,
  getPosSequence,
  getPosSession,
  setPosDevice,
  setPosSequence,
  setPosSession,
} from "../till/tillDevice";
import { openTillFor, type OpenTillSteps } from "./openTill";

const register = { id: "1", code: "R1" };

function steps(overrides: Partial<OpenTillSteps> = {}) {
  return {
    tillBase: "",
    issuePairingCode: vi.fn(async () => ({ code: "AB12CD34", expiresOn: null })),
    pairThisDevice: vi.fn(async () => ({
      secret: "new-secret",
      registerCode: "R1",
      device: { label: null },
    })),
    confirmRepair: vi.fn(async () => true),
    goTo: vi.fn(),
    launch: vi.fn(async () => {}),
    userAgent: "Mozilla/5.0 (X11; Linux x86_64)",
    ...overrides,
  } satisfies OpenTillSteps;
}

describe("Open the POS", () => {
  beforeEach(() => {
    window.localStorage.clear();
    setPosDevice({ secret: "old-secret", registerCode: "R2", deviceLabel: null });
    setPosSession({ token: "t", cashierId: 1, cashierName: "Mia", expiresOn: "2099-01-01T00:00:00Z" });
    setPosSequence(41);
  });

  it("goes to the till address with a fresh code and pairs nothing here", async () => {
    const run = steps({ tillBase: "https://till.kestrane.com" });
    await openTillFor(register, run);
    expect(run.goTo).toHaveBeenCalledWith("https://till.kestrane.com/pos/till#pair=AB12CD34");
    expect(run.launch).not.toHaveBeenCalled();
    expect(getPosDevice()?.secret).toBe("old-secret");
  });

  it("opens at once on the register this device is paired to", async () => {
    setPosDevice({ secret: "old-secret", registerCode: "R1", deviceLabel: null });
    const run = steps();
    await openTillFor(register, run);
    expect(run.confirmRepair).not.toHaveBeenCalled();
    expect(run.pairThisDevice).not.toHaveBeenCalled();
    expect(run.launch).toHaveBeenCalledOnce();
    expect(getPosSequence()).toBe(41);
  });

  it("keeps the old pairing when the question is declined", async () => {
    const run = steps({ confirmRepair: vi.fn(async () => false) });
    await openTillFor(register, run);
    expect(run.confirmRepair).toHaveBeenCalledWith("R2");
    expect(run.pairThisDevice).not.toHaveBeenCalled();
    expect(run.launch).not.toHaveBeenCalled();
    expect(getPosDevice()?.registerCode).toBe("R2");
  });

  it("re-pairs once accepted: new device, no cashier signed in, numbering from the start", async () => {
    const run = steps({ userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile" });
    await openTillFor(register, run);
    expect(run.pairThisDevice).toHaveBeenCalledWith("1", "Tablet");
    expect(getPosDevice()).toEqual({ secret: "new-secret", registerCode: "R1", deviceLabel: null });
    expect(getPosSession()).toBeNull();
    expect(getPosSequence()).toBe(0);
    expect(run.launch).toHaveBeenCalledOnce();
  });

  it("leaves the device as it was when pairing fails", async () => {
    const run = steps({
      pairThisDevice: vi.fn(async () => Promise.reject(new Error("This register does not exist."))),
    });
    await expect(openTillFor(register, run)).rejects.toThrow("This register does not exist.");
    expect(getPosDevice()?.secret).toBe("old-secret");
    expect(run.launch).not.toHaveBeenCalled();
  });
});
