import { fireEvent, render, screen, within } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { workflowBlankDefinition } from "./workflowDefinitions";
import { groupPresets, presetGroupKey, presetKey, WorkflowPresetPicker } from "./WorkflowPresetPicker";
import type { WorkflowPreset } from "./workflowSchemas";

const preset = (
  key: string,
  group: string,
  reminderFor: WorkflowPreset["reminderFor"] = null,
): WorkflowPreset => ({
  key,
  group,
  icon: "fa-bolt",
  name: `Preset ${key}`,
  description: `About ${key}`,
  reminderFor,
  definition: workflowBlankDefinition(),
});

describe("preset keys", () => {
  it.each([
    ["Leads", "label.workflow_preset_group_leads"],
    ["Reminder terms", "label.workflow_preset_group_reminder_terms"],
    ["Sales & CRM — core", "label.workflow_preset_group_sales_crm_core"],
  ])("group %s translates as %s", (group, key) => {
    expect(presetGroupKey(group)).toBe(key);
  });

  it("turns dashes of a preset key into underscores", () => {
    expect(presetKey("web-lead-assign")).toBe("label.workflow_preset_web_lead_assign");
  });

  it("groups in order of first appearance", () => {
    const groups = groupPresets([preset("a", "Leads"), preset("b", "Deals"), preset("c", "Leads")]);
    expect(groups.map(([group, members]) => [group, members.map((member) => member.key)])).toEqual([
      ["Leads", ["a", "c"]],
      ["Deals", ["b"]],
    ]);
  });
});

describe("WorkflowPresetPicker", () => {
  it("marks reminder presets and picks a preset or a blank start", async () => {
    const onPick = vi.fn();
    render(
      <WorkflowPresetPicker
        presets={[preset("web-lead", "Leads"), preset("dunning", "Reminder terms", "invoice")]}
        onPick={onPick}
        onClose={() => {}}
      />,
    );
    const dialog = screen.getByRole("dialog", { name: "Start from a preset" });
    expect(
      within(dialog)
        .getAllByRole("heading")
        .map((heading) => heading.textContent),
    ).toEqual(["Start from a preset", "Leads", "Reminder terms"]);
    expect(screen.getByRole("button", { name: /Preset dunning/ })).toHaveTextContent(
      "Creates reminder terms",
    );
    expect(screen.getByRole("button", { name: /Preset web-lead/ })).not.toHaveTextContent(
      "Creates reminder terms",
    );
    fireEvent.click(screen.getByRole("button", { name: /Preset dunning/ }));
    expect(onPick).toHaveBeenLastCalledWith(expect.objectContaining({ key: "dunning" }));
    fireEvent.click(screen.getByRole("button", { name: /Start blank/ }));
    expect(onPick).toHaveBeenLastCalledWith(null);
  });
});
