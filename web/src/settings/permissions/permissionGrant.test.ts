import { describe, expect, it } from "vitest";
import {
  accountantDefaultGrant,
  emptyPermissionGrant,
  grantFromPreset,
  groupState,
  matrixColumns,
  matrixGroups,
  setGroup,
  type PermissionPreset,
  type PermissionTemplateRow,
} from "./permissionGrant";

const row = (module: string, group: string, permissions: string[]): PermissionTemplateRow => ({
  module,
  label: `Label ${module}`,
  group,
  permissions,
});

const template = [
  row("invoice", "Sales", ["VIEW", "CREATE"]),
  row("contact", "CRM", ["VIEW"]),
  row("quote", "Sales", ["CREATE", "VIEW"]),
];

const preset = (key: string, roles: PermissionPreset["roles"]): PermissionPreset => ({
  key,
  label: key,
  description: "",
  roles,
});

describe("the matrix's columns and groups", () => {
  it("offers only the permissions some module has, in vocabulary order", () => {
    expect(matrixColumns(template)).toEqual(["VIEW", "CREATE"]);
    expect(matrixColumns([row("x", "G", ["ACTIVE", "DELETE", "VIEW"])])).toEqual([
      "VIEW",
      "DELETE",
      "ACTIVE",
    ]);
  });

  it("gathers rows by group in the order of each group's first row", () => {
    expect(matrixGroups(template).map((group) => [group.name, group.rows.map((r) => r.module)])).toEqual([
      ["Sales", ["invoice", "quote"]],
      ["CRM", ["contact"]],
    ]);
  });
});

describe("group states", () => {
  const sales = matrixGroups(template)[0] ?? { name: "", rows: [] };
  it.each([
    ["nothing granted", {}, "none"],
    ["one of four", { invoice: { VIEW: true } }, "some"],
    ["three of four", { invoice: { VIEW: true, CREATE: true }, quote: { VIEW: true } }, "some"],
    ["all four", { invoice: { VIEW: true, CREATE: true }, quote: { VIEW: true, CREATE: true } }, "all"],
    ["only outside the group", { contact: { VIEW: true } }, "none"],
  ] as const)("%s reads %s", (_name, grant, state) => {
    expect(groupState(sales, grant)).toBe(state);
  });

  it("ticking a partly granted group grants every pair, clearing it removes them, others untouched", () => {
    const partly = { invoice: { VIEW: true, CREATE: true }, quote: { VIEW: true }, contact: { VIEW: true } };
    const all = setGroup(partly, sales, true);
    expect(groupState(sales, all)).toBe("all");
    const none = setGroup(all, sales, false);
    expect(none).toEqual({
      invoice: { VIEW: false, CREATE: false },
      quote: { VIEW: false, CREATE: false },
      contact: { VIEW: true },
    });
    expect(partly.quote).toEqual({ VIEW: true });
  });
});

describe("starting grants", () => {
  it("the empty grant holds every offered pair as false and nothing else", () => {
    expect(emptyPermissionGrant(template)).toEqual({
      invoice: { VIEW: false, CREATE: false },
      contact: { VIEW: false },
      quote: { CREATE: false, VIEW: false },
    });
  });

  it.each([
    [
      "drops modules and permissions the template lacks",
      { invoice: { VIEW: true, DELETE: true }, payroll: { VIEW: true } },
      {
        invoice: { VIEW: true, CREATE: false },
        contact: { VIEW: false },
        quote: { CREATE: false, VIEW: false },
      },
    ],
    [
      "a saved grant loses a module the template no longer offers",
      { contact: { VIEW: true }, archive: { VIEW: true, CREATE: true } },
      {
        invoice: { VIEW: false, CREATE: false },
        contact: { VIEW: true },
        quote: { CREATE: false, VIEW: false },
      },
    ],
    ["no roles at all", null, emptyPermissionGrant(template)],
  ])("%s", (_name, roles, expected) => {
    expect(grantFromPreset(template, roles)).toEqual(expected);
  });

  it("a preset replaces what was ticked before: permissions it does not name end false", () => {
    const ticked = grantFromPreset(template, { quote: { VIEW: true, CREATE: true } });
    const applied = grantFromPreset(template, { invoice: { VIEW: true } });
    expect(ticked.quote).toEqual({ VIEW: true, CREATE: true });
    expect(applied.quote).toEqual({ CREATE: false, VIEW: false });
  });

  it.each([
    [
      "the accountant preset",
      [preset("viewer", {}), preset("accountant", { contact: { VIEW: true } })],
      true,
    ],
    ["no accountant preset: nothing granted", [preset("viewer", { contact: { VIEW: true } })], false],
    ["no presets at all", [], false],
  ])("%s", (_name, presets, contactGranted) => {
    expect(accountantDefaultGrant(template, presets).contact).toEqual({ VIEW: contactGranted });
  });
});
