import { describe, expect, it } from "vitest";
import { connectorTypeLabel, connectorTypes, countOrDash, runStatusClass } from "./connectorRuns";

describe("connector run log", () => {
  it.each([
    [undefined, ["all", "jira", "woo_commerce", "peppol"]],
    [[], ["all", "jira", "woo_commerce", "peppol"]],
    [
      ["all", "quickbooks"],
      ["all", "quickbooks"],
    ],
  ])("answered types %j offer %j", (answered, offered) => {
    expect(connectorTypes(answered)).toEqual(offered);
  });

  it.each([
    ["all", "All integrations"],
    ["woo_commerce", "woo commerce"],
    ["jira", "jira"],
  ])("%s reads %s", (type, label) => {
    expect(connectorTypeLabel(type)).toBe(label);
  });

  it.each([
    ["done", "text-bg-success"],
    ["error", "text-bg-danger"],
    ["running", "text-bg-primary"],
    ["warning", "text-bg-warning"],
    ["queued", "text-bg-secondary"],
    ["odd", "text-bg-light"],
    [null, "text-bg-light"],
  ])("status %j is %s", (status, tone) => {
    expect(runStatusClass(status)).toBe(tone);
  });

  it.each([
    [0, "—"],
    [null, "—"],
    [40, "40"],
    ["3", "3"],
  ])("count %j shows %s", (value, text) => {
    expect(countOrDash(value)).toBe(text);
  });
});
