import { afterEach, describe, expect, it, vi } from "vitest";
import {
  addDays,
  datePlaceholder,
  formatDate,
  formatDateTime,
  formatTime,
  getEffectiveDateFormat,
  parseTypedDate,
  toIsoDate,
  toLocalDate,
} from "./dateFormat";
import type { UserSettings } from "../preferences/userSettingsSchema";

const settings = vi.hoisted(() => ({ current: null as UserSettings | null }));
vi.mock("../preferences/userSettings", () => ({ getUserSettings: () => settings.current }));
const setUserSettings = (next: UserSettings | null) => {
  settings.current = next;
};

afterEach(() => setUserSettings(null));

describe("parseTypedDate", () => {
  it.each<[string, string, string | null]>([
    ["7-3-2026", "d/m/Y", "2026-03-07"],
    ["07.03.2026", "d/m/Y", "2026-03-07"],
    ["7 3 2026", "d/m/Y", "2026-03-07"],
    ["  07/03/2026 ", "d/m/Y", "2026-03-07"],
    ["31/02/2026", "d/m/Y", null],
    ["29/02/2024", "d/m/Y", "2024-02-29"],
    ["29/02/2025", "d/m/Y", null],
    ["1/2/26", "d/m/y", "2026-02-01"],
    ["1/2/2026", "d/m/y", null],
    ["1/2/26", "d/m/Y", null],
    ["2026-3-7", "d/m/Y", "2026-03-07"],
    ["2026-3-7", "m/d/Y", "2026-03-07"],
    ["2026-13-7", "Y-m-d", null],
    ["3/7/2026", "m/d/Y", "2026-03-07"],
    ["2026.03.07", "Y.m.d", "2026-03-07"],
    ["7 march 2026", "d M Y", "2026-03-07"],
    ["7-MAR-2026", "d-M-Y", "2026-03-07"],
    ["7 Ma 2026", "d M Y", null],
    ["7 Mxy 2026", "d M Y", null],
    ["Dec 25, 2026", "M d, Y", "2026-12-25"],
    ["1/2/3/2026", "d/m/Y", null],
    ["1/2026", "d/m/Y", null],
    ["07/03", "d/m", null],
    ["123/03/2026", "d/m/Y", null],
    ["", "d/m/Y", null],
    ["   ", "d/m/Y", null],
    ["0/03/2026", "d/m/Y", null],
  ])("reads %j with %s as %s", (text, format, expected) => {
    expect(parseTypedDate(text, format)).toBe(expected);
  });

  it("uses the user's format when none is given", () => {
    setUserSettings({ dateFormat: "m/d/Y" });
    expect(parseTypedDate("3/7/2026")).toBe("2026-03-07");
  });
});

describe("formatDate", () => {
  it.each<[string | null, string | Date | null | undefined, string]>([
    ["Y-m-d", "2026-03-07", "2026-03-07"],
    ["d/m/Y", "2026-03-07", "07/03/2026"],
    ["d.m.y", "2026-03-07", "07.03.26"],
    ["d M Y", "2026-03-07", "07 Mar 2026"],
    ["m-d-Y", new Date(2026, 11, 31), "12-31-2026"],
    ["d/m/Y", "not a date", "not a date"],
    ["d/m/Y", "", ""],
    ["d/m/Y", null, ""],
    ["d/m/Y", undefined, ""],
  ])("with %s shows %j as %j", (format, value, expected) => {
    setUserSettings(format === null ? null : { dateFormat: format });
    expect(formatDate(value)).toBe(expected);
  });

  it("falls back to the service's default format", () => {
    setUserSettings({ defaultDateFormat: "d-m-Y" });
    expect(formatDate("2026-03-07")).toBe("07-03-2026");
  });

  it("reads an ISO date as a local day", () => {
    const day = toLocalDate("2026-03-07");
    expect([day.getFullYear(), day.getMonth(), day.getDate(), day.getHours()]).toEqual([2026, 2, 7, 0]);
  });

  it("adds the local time for a date-time", () => {
    setUserSettings({ dateFormat: "d/m/Y" });
    expect(formatDateTime(new Date(2026, 2, 7, 9, 5))).toBe("07/03/2026 09:05");
    expect(formatDateTime("garbage")).toBe("garbage");
    expect(formatDateTime(null)).toBe("");
  });

  it.each<[string | undefined, Date, string, string]>([
    ["24h", new Date(2026, 11, 15, 23, 47), "15-12-2026 23:47", "23:47"],
    [undefined, new Date(2026, 11, 15, 0, 5), "15-12-2026 00:05", "00:05"],
    ["12h", new Date(2026, 11, 15, 23, 47), "15-12-2026 11:47 PM", "11:47 PM"],
    ["12h", new Date(2026, 11, 15, 0, 5), "15-12-2026 12:05 AM", "12:05 AM"],
    ["12h", new Date(2026, 11, 15, 12, 0), "15-12-2026 12:00 PM", "12:00 PM"],
  ])("keeps the user's %s clock", (timeFormat, date, dateTime, time) => {
    setUserSettings({ dateFormat: "d-m-Y", timeFormat });
    expect(formatDateTime(date)).toBe(dateTime);
    expect(formatTime(date)).toBe(time);
  });
});

describe("dates helpers", () => {
  it.each<[string | null, number, string]>([
    ["2026-01-31", 1, "2026-02-01"],
    ["2026-03-07", 30, "2026-04-06"],
    ["2026-03-07", -7, "2026-02-28"],
    ["07/03/2026", 7, "2026-05-08"],
    [null, 0, "2026-05-01"],
    // Across the changes of the clock where the zone has them (the suite also runs these in such a zone).
    ["2026-10-24", 1, "2026-10-25"],
    ["2026-10-25", 1, "2026-10-26"],
    ["2026-10-20", 7, "2026-10-27"],
    ["2026-03-28", 2, "2026-03-30"],
    ["2026-11-03", -10, "2026-10-24"],
  ])("adds to %j %d days", (base, days, expected) => {
    expect(addDays(base, days, new Date(2026, 4, 1, 15, 30))).toBe(expected);
  });

  it("writes the local day of a date object", () => {
    expect(toIsoDate(new Date(2026, 0, 5, 23, 59))).toBe("2026-01-05");
  });

  it.each([
    ["d/m/Y", "dd/mm/yyyy"],
    ["Y-m-d", "yyyy-mm-dd"],
    ["d M y", "dd mon yy"],
  ])("shows %s as the placeholder %s", (format, placeholder) => {
    expect(datePlaceholder(format)).toBe(placeholder);
  });

  it("derives a format from the locale when the user has none", () => {
    expect(getEffectiveDateFormat()).toBe("m/d/Y");
    setUserSettings({ dateFormat: "Y.m.d" });
    expect(getEffectiveDateFormat()).toBe("Y.m.d");
  });
});
