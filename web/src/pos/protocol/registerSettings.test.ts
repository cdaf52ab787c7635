import { describe, expect, it } from "vitest";
import { isRefundOrder } from "./posOrder";
import {
  defaultRegisterSettings,
  formatOrderNumber,
  nextOrderSequence,
  registerSettings,
} from "./registerSettings";
import { bootstrapSchema } from "./tillSchemas";

const bootstrapWith = (settings: Record<string, unknown>) =>
  bootstrapSchema.parse({
    register: { id: 1, code: "R1", name: "Front", settings },
    deviceNumber: 1,
    lastSequence: 0,
    openShift: null,
  });

describe("order numbers", () => {
  it.each([
    ["r1", 3, 42, "R1-3-000042"],
    ["r1", 3, 1234567, "R1-3-1234567"],
    ["SHOP2", 12, 1, "SHOP2-12-000001"],
  ])("%s, device %i, sequence %i is %s", (code, device, sequence, expected) => {
    expect(formatOrderNumber(code, device, sequence)).toBe(expected);
  });

  it.each([
    [7, 12, 13],
    [20, 12, 21],
    [0, 0, 1],
  ])("stored %i and last %i give next %i", (stored, last, next) => {
    expect(nextOrderSequence(stored, last)).toBe(next);
  });

  it.each([
    [{ total: 5 }, false],
    [{ total: -5 }, true],
    [{ total: 0, returnOfOrderId: 9 }, true],
    [{ total: 0 }, false],
  ])("%o is a refund: %s", (order, refund) => {
    expect(isRefundOrder(order)).toBe(refund);
  });
});

describe("register settings", () => {
  it("are the defaults without a start-up record", () => {
    expect(registerSettings(null)).toEqual(defaultRegisterSettings);
    expect(defaultRegisterSettings).toMatchObject({
      paymentMethods: ["cash", "creditcard"],
      cashRoundingMode: "nearest",
      weightBarcodePrefixes: "21",
      priceBarcodePrefixes: "23",
      upcPriceCheckDigit: true,
      receiptPrinter: "browser",
      printerColumns: 48,
      scaleBaudRate: 9600,
    });
  });

  it("take each key the service sends and keep the default of every other", () => {
    expect(registerSettings(bootstrapWith({ autoPrint: true }))).toEqual({
      ...defaultRegisterSettings,
      autoPrint: true,
    });
    expect(registerSettings(bootstrapWith({ maxCashMovement: 200, unknownKey: 1 }))).toEqual({
      ...defaultRegisterSettings,
      maxCashMovement: 200,
    });
  });

  it("reads a bootstrap leniently: currency EUR when missing, odd values fall back", () => {
    const parsed = bootstrapSchema.parse({
      register: { id: 1, code: "R1", name: "Front", settings: null },
      deviceNumber: "2",
      lastSequence: "x",
      openShift: "nonsense",
    });
    expect(parsed).toMatchObject({ currency: "EUR", deviceNumber: 2, lastSequence: 0, openShift: null });
    expect(parsed.register.settings).toEqual({});
  });
});
