import { fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { describe, expect, it, vi } from "vitest";
import type { PermissionGrant, PermissionPreset, PermissionTemplateRow } from "./permissionGrant";
import { PermissionMatrix } from "./PermissionMatrix";
import { PermissionPresetPicker } from "./PermissionPresetPicker";

const template: PermissionTemplateRow[] = [
  { module: "invoice", label: "Invoices", group: "Sales", permissions: ["VIEW", "CREATE"] },
  { module: "quote", label: "Quotes", group: "Sales", permissions: ["VIEW", "CREATE"] },
  { module: "contact", label: "Contacts", group: "CRM", permissions: ["VIEW"] },
];

function Harness({ initial }: { initial: PermissionGrant }) {
  const [grant, setGrant] = useState(initial);
  return <PermissionMatrix template={template} value={grant} onChange={setGrant} />;
}

describe("PermissionMatrix", () => {
  it("shows only offered columns and an empty cell where a module lacks one", () => {
    render(<Harness initial={{}} />);
    expect(screen.getAllByRole("columnheader").map((cell) => cell.textContent)).toEqual([
      "Module",
      "VIEW",
      "CREATE",
    ]);
    expect(screen.getByLabelText("Contacts VIEW")).toBeInTheDocument();
    expect(screen.queryByLabelText("Contacts CREATE")).toBeNull();
  });

  it("a group with three of four pairs is partly granted; ticking grants all, clearing removes all", () => {
    render(<Harness initial={{ invoice: { VIEW: true, CREATE: true }, quote: { VIEW: true } }} />);
    const sales = screen.getByLabelText<HTMLInputElement>("Sales");
    expect(sales.indeterminate).toBe(true);
    expect(sales.checked).toBe(false);
    expect(screen.getByText("Partly granted")).toBeInTheDocument();

    fireEvent.click(sales);
    expect(sales.checked).toBe(true);
    expect(sales.indeterminate).toBe(false);
    expect(screen.getByLabelText<HTMLInputElement>("Quotes CREATE").checked).toBe(true);
    expect(screen.queryByText("Partly granted")).toBeNull();

    fireEvent.click(sales);
    for (const name of ["Invoices VIEW", "Invoices CREATE", "Quotes VIEW", "Quotes CREATE"]) {
      expect(screen.getByLabelText<HTMLInputElement>(name).checked).toBe(false);
    }
  });

  it("toggling one box hands a new grant and leaves the given one unchanged", () => {
    const given: PermissionGrant = { contact: { VIEW: false } };
    const onChange = vi.fn();
    render(<PermissionMatrix template={template} value={given} onChange={onChange} />);
    fireEvent.click(screen.getByLabelText("Contacts VIEW"));
    expect(onChange).toHaveBeenCalledWith({ contact: { VIEW: true } });
    expect(given).toEqual({ contact: { VIEW: false } });
  });
});

describe("PermissionPresetPicker", () => {
  const presets: PermissionPreset[] = [
    { key: "viewer", label: "Viewer", description: "Sees everything", roles: { contact: { VIEW: true } } },
  ];

  it("renders nothing without presets", () => {
    const { container } = render(
      <PermissionPresetPicker presets={[]} template={template} onApply={vi.fn()} />,
    );
    expect(container).toBeEmptyDOMElement();
  });

  it("applies the preset fitted to the template and returns to its prompt", () => {
    const onApply = vi.fn();
    render(<PermissionPresetPicker presets={presets} template={template} onApply={onApply} />);
    const select = screen.getByLabelText<HTMLSelectElement>("Apply preset:");
    expect(screen.getByRole("option", { name: "Viewer" })).toHaveAttribute("title", "Sees everything");
    fireEvent.change(select, { target: { value: "viewer" } });
    expect(onApply).toHaveBeenCalledWith({
      invoice: { VIEW: false, CREATE: false },
      quote: { VIEW: false, CREATE: false },
      contact: { VIEW: true },
    });
    expect(select.value).toBe("");
  });
});
