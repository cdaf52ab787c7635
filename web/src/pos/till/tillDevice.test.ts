// @vitest-environment jsdom
import "fake-indexeddb/auto";
import { IDBFactory } from "fake-indexeddb";
import { afterEach, describe, expect, it, vi } from "vitest";
import { closePosDatabase } from "../queue/posDatabase";
import {
  forgetPosDevice,
  getPosDevice,
  getPosPrinter,
  getPosSequence,
  getPosSession,
  readStoredJson,
  restoreTillRecords,
  setPosDevice,
  setPosPrinter,
  setPosSequence,
  setPosSession,
  tillRecordsKept,
  writeStoredJson,
} from "./tillDevice";

afterEach(() => {
  window.localStorage.clear();
});

describe("stored JSON", () => {
  it.each([
    ["absent", null, null],
    ["not JSON", "{oops", null],
    ["a record", '{"a":1}', { a: 1 }],
    ["a number", "7", 7],
  ])("%s reads as expected", (_title, stored, expected) => {
    if (stored !== null) window.localStorage.setItem("k", stored);
    expect(readStoredJson("k")).toEqual(expected);
  });

  it("writing null removes the key", () => {
    writeStoredJson("k", { a: 1 });
    expect(window.localStorage.getItem("k")).toBe('{"a":1}');
    writeStoredJson("k", null);
    expect(window.localStorage.getItem("k")).toBeNull();
  });

  it("unusable storage reads as null and writes nothing, without throwing", () => {
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new DOMException("blocked", "SecurityError");
    });
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new DOMException("full", "QuotaExceededError");
    });
    expect(readStoredJson("pos.device")).toBeNull();
    expect(getPosDevice()).toBeNull();
    expect(() => setPosSequence(4)).not.toThrow();
  });
});

describe("till device records", () => {
  it("keep the device, session, sequence and printer under their keys", () => {
    setPosDevice({ secret: "s3cret", registerCode: "REG1", deviceLabel: "Front desk" });
    setPosSession({ token: "t", cashierId: 5, cashierName: "Ann", expiresOn: "2030-01-01" });
    setPosSequence(41);
    setPosPrinter({ connection: "network", host: "192.168.1.50", port: 9100, columns: 48 });
    expect(JSON.parse(window.localStorage.getItem("pos.device") ?? "null")).toMatchObject({
      registerCode: "REG1",
    });
    expect(getPosSession()?.cashierName).toBe("Ann");
    expect(getPosSequence()).toBe(41);
    expect(getPosPrinter()).toMatchObject({ host: "192.168.1.50" });
  });

  it("reads the sequence as 0 when absent or not a number", () => {
    expect(getPosSequence()).toBe(0);
    window.localStorage.setItem("pos.sequence", '"x"');
    expect(getPosSequence()).toBe(0);
  });

  it("forgetting the device keeps the chosen printer", () => {
    setPosDevice({ secret: "s", registerCode: "R", deviceLabel: "D" });
    setPosSession({ token: "t", cashierId: 1, cashierName: "A", expiresOn: "x" });
    setPosSequence(3);
    setPosPrinter({ connection: "usb", usbVendorId: 1, usbProductId: 2 });
    forgetPosDevice();
    expect([getPosDevice(), getPosSession(), getPosSequence()]).toEqual([null, null, 0]);
    expect(getPosPrinter()).toEqual({ connection: "usb", usbVendorId: 1, usbProductId: 2 });
  });
});

describe("the pairing and session after a kill", () => {
  it("come back from the till's database when local storage lost them", async () => {
    await closePosDatabase();
    globalThis.indexedDB = new IDBFactory();
    const device = { secret: "s", registerCode: "R1", deviceLabel: null };
    const session = { token: "t", cashierId: 1, cashierName: "Mia", expiresOn: "" };
    setPosDevice(device);
    setPosSession(session);
    await tillRecordsKept();
    // Killed before local storage reached the disk.
    window.localStorage.clear();
    expect(await restoreTillRecords()).toBe(true);
    expect([getPosDevice(), getPosSession()]).toEqual([device, session]);
    // A device that was forgotten stays forgotten.
    forgetPosDevice();
    await tillRecordsKept();
    expect(await restoreTillRecords()).toBe(false);
    expect(getPosDevice()).toBeNull();
    await closePosDatabase();
  });
});
