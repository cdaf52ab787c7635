import { describe, expect, it } from "vitest";
import { groupLedgerOptions } from "./ledgerGroups";

const option = (value: string, group?: string | null) => ({ value, label: value, group });

describe("groupLedgerOptions", () => {
  it.each([
    [[], []],
    [
      [option("1", "Costs"), option("2", "Revenue"), option("3", "Costs")],
      [
        ["Costs", ["1", "3"]],
        ["Revenue", ["2"]],
      ],
    ],
    [
      [option("1"), option("2", ""), option("3", "Revenue")],
      [
        ["Other", ["1", "2"]],
        ["Revenue", ["3"]],
      ],
    ],
    [
      [option("1", "Revenue"), option("2", null)],
      [
        ["Revenue", ["1"]],
        ["Other", ["2"]],
      ],
    ],
  ])("groups %j", (options, expected) => {
    expect(
      groupLedgerOptions(options).map((group) => [group.label, group.options.map((entry) => entry.value)]),
    ).toEqual(expected);
  });
});
