import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { describe, expect, it } from "vitest";
import { avatarTone, initialsOf } from "./Avatar";
import { BulkSelectionBar } from "./BulkSelectionBar";
import { Button } from "./Button";
import { iconClass } from "./EmptyState";
import { htmlToText } from "../safety/htmlToText";
import { FormField } from "./FormField";
import { Input } from "./Input";
import { FormSection } from "./FormSection";
import { RowActionsMenu } from "./RowActionsMenu";
import { Stepper } from "./Stepper";
import { sortExtensions, type Extension } from "./useExtensions";

describe("UI kit helpers", () => {
  it.each([
    ["   ", "?"],
    ["Ada", "A"],
    ["ada byron lovelace", "AL"],
    ["  Émile   Zola ", "ÉZ"],
    ["- & -", "?"],
  ])("initials of %j are %s", (name, initials) => {
    expect(initialsOf(name)).toBe(initials);
  });

  it("spreads names over all four tones, and a missing name reads as an empty one", () => {
    const names = ["Ada Lovelace", "Grace Hopper", "Alan Turing", "Edsger Dijkstra", "Barbara Liskov"];
    expect(new Set(names.map(avatarTone))).toEqual(new Set(["primary", "info", "success", "warning"]));
    expect(avatarTone(null)).toBe(avatarTone(""));
    expect(avatarTone(undefined)).toBe(avatarTone(""));
  });

  it.each([
    ["fa-inbox", "fas fa-inbox"],
    ["far fa-bell", "far fa-bell"],
    ["fa-brands fa-github", "fa-brands fa-github"],
  ])("icon class %s becomes %s", (icon, expected) => {
    expect(iconClass(icon)).toBe(expected);
  });

  it("strips tags from help for a tooltip", () => {
    expect(htmlToText("<p>Net  <b>price</b></p>\n<br>per unit ")).toBe("Net price per unit");
  });

  it("orders extensions active first, then module switches, else as given", () => {
    const ext = (id: number, isActive: boolean, category: string) =>
      ({ id, label: String(id), integrationType: "x", category, isActive }) as Extension;
    const sorted = sortExtensions([
      ext(1, false, "other"),
      ext(2, false, "app"),
      ext(3, true, "other"),
      ext(4, true, "app"),
    ]);
    expect(sorted.map((extension) => extension.id)).toEqual([3, 4, 2, 1]);
  });
});

describe("Button and FormField", () => {
  it.each([
    { loading: true, disabled: false, enabled: false },
    { loading: true, disabled: undefined, enabled: false },
    { loading: false, disabled: true, enabled: false },
    { loading: false, disabled: false, enabled: true },
  ])("loading $loading with disabled $disabled is enabled: $enabled", ({ loading, disabled, enabled }) => {
    render(
      <Button loading={loading} disabled={disabled}>
        Save
      </Button>,
    );
    const button = screen.getByRole("button", { name: "Save" });
    if (enabled) expect(button).toBeEnabled();
    else expect(button).toBeDisabled();
    expect(screen.queryByRole("status") !== null).toBe(loading);
  });

  it("wires the control to its label and error", () => {
    render(
      <FormField label="Amount" error="Required." htmlFor="amount">
        <Input aria-describedby="own-hint" />
      </FormField>,
    );
    const input = screen.getByLabelText("Amount");
    expect(input).toHaveAttribute("id", "amount");
    expect(input).toHaveClass("is-invalid");
    expect(input).toHaveAttribute("aria-invalid", "true");
    expect(input).toHaveAttribute("aria-describedby", "own-hint amount-msg");
    expect(screen.getByRole("alert")).toHaveAttribute("id", "amount-msg");
  });
});

describe("RowActionsMenu and BulkSelectionBar", () => {
  it("renders nothing when every action is hidden", () => {
    const { container } = render(<RowActionsMenu actions={[{ key: "a", label: "A", hidden: true }]} />);
    expect(container).toBeEmptyDOMElement();
  });

  it("renders only icon buttons when every visible action is inline", () => {
    render(<RowActionsMenu actions={[{ key: "edit", label: "Edit", icon: "fa-pen", inline: true }]} />);
    expect(screen.queryByRole("button", { name: "Actions" })).toBeNull();
    expect(screen.getByRole("button", { name: "Edit" })).toBeInTheDocument();
  });

  it("drops a divider asked for on the first entry", async () => {
    render(
      <RowActionsMenu
        actions={[
          { key: "a", label: "Alpha", divider: true },
          { key: "b", label: "Beta", divider: true },
        ]}
      />,
    );
    await userEvent.click(screen.getByRole("button", { name: "Actions" }));
    expect(document.querySelectorAll(".row-actions-divider")).toHaveLength(1);
  });

  it("heads each run of a group, closes before acting and leaves disabled entries inert", async () => {
    const chosen: string[] = [];
    const act = (key: string) => () => {
      chosen.push(`${key}:${document.querySelector(".row-actions-menu") ? "open" : "closed"}`);
    };
    render(
      <RowActionsMenu
        trigger="toolbar"
        actions={[
          { key: "pdf", label: "PDF", group: "Export", onClick: act("pdf") },
          { key: "csv", label: "CSV", group: "Export", disabled: true, onClick: act("csv") },
          { key: "mail", label: "Mail", group: "Send", icon: "fa-envelope", onClick: act("mail") },
          { key: "brand", label: "Peppol", group: "Send", icon: "fab fa-connectdevelop" },
        ]}
      />,
    );
    const trigger = screen.getByRole("button", { name: "Actions" });
    await userEvent.click(trigger);
    expect(trigger.classList.contains("is-open")).toBe(true);
    expect(
      [...document.querySelectorAll(".row-actions-group")].map((heading) => heading.textContent),
    ).toEqual(["Export", "Send"]);
    expect(document.querySelector(".row-actions-group")?.classList.contains("is-first")).toBe(true);
    const icons = [...document.querySelectorAll(".row-actions-item .row-actions-icon")].map(
      (icon) => icon.className,
    );
    expect(icons[0]).toContain("invisible");
    expect(icons[2]).toContain("fas fa-envelope");
    expect(icons[3]).toContain("fab fa-connectdevelop");
    expect(icons[3]).not.toContain("fas ");

    await userEvent.click(screen.getByRole("menuitem", { name: "CSV" }));
    expect(chosen).toEqual([]);
    await userEvent.click(screen.getByRole("menuitem", { name: "PDF" }));
    expect(chosen).toEqual(["pdf:closed"]);
    expect(document.querySelector(".row-actions-menu")).toBeNull();
    expect(trigger).toHaveFocus();
  });

  it("is a menu for the keyboard: the first entry takes the focus, arrows move, Escape and Tab go back", async () => {
    render(
      <RowActionsMenu
        actions={[
          { key: "edit", label: "Edit" },
          { key: "off", label: "Archive", disabled: true },
          { key: "copy", label: "Duplicate" },
          { key: "delete", label: "Delete" },
        ]}
      />,
    );
    const trigger = screen.getByRole("button", { name: "Actions" });
    trigger.focus();
    await userEvent.keyboard("{Enter}");
    expect(screen.getByRole("menu")).toBeInTheDocument();
    expect(screen.getByRole("menuitem", { name: "Edit" })).toHaveFocus();
    await userEvent.keyboard("{ArrowDown}");
    expect(screen.getByRole("menuitem", { name: "Duplicate" })).toHaveFocus();
    await userEvent.keyboard("{ArrowUp}{ArrowUp}");
    expect(screen.getByRole("menuitem", { name: "Delete" })).toHaveFocus();
    await userEvent.keyboard("{Home}");
    expect(screen.getByRole("menuitem", { name: "Edit" })).toHaveFocus();
    await userEvent.keyboard("{Escape}");
    expect(screen.queryByRole("menu")).toBeNull();
    expect(trigger).toHaveFocus();

    await userEvent.keyboard("{Enter}");
    await userEvent.tab();
    expect(screen.queryByRole("menu")).toBeNull();
  });

  function Bar() {
    const [selected, setSelected] = useState<number[]>([1, 2, 7]);
    return (
      <>
        <BulkSelectionBar pageIds={[1, 2]} selectedIds={selected} onChange={setSelected} />
        <output>{selected.join(",")}</output>
      </>
    );
  }

  it("unselects only the page when the whole page was selected", async () => {
    render(<Bar />);
    const checkbox = screen.getByRole("checkbox", { name: "Select all" });
    expect(checkbox).toBeChecked();
    await userEvent.click(checkbox);
    expect(screen.getByRole("status")).toHaveTextContent("7");
    expect(checkbox).not.toBeChecked();
    expect((checkbox as HTMLInputElement).indeterminate).toBe(true);
  });
});

describe("Stepper and FormSection", () => {
  it("marks steps done, current and to do, and lets only reached other steps be chosen", async () => {
    const chosen: number[] = [];
    render(
      <Stepper
        steps={[{ label: "Company" }, { label: "Taxes" }, { label: "Bank" }, { label: "Done" }]}
        current={1}
        reached={2}
        onSelect={(index) => chosen.push(index)}
      />,
    );
    const steps = [...document.querySelectorAll(".qv-step")];
    expect(steps.map((step) => step.className)).toEqual([
      "qv-step qv-step-done",
      "qv-step qv-step-current",
      "qv-step qv-step-todo",
      "qv-step qv-step-todo",
    ]);
    expect(steps[1]?.getAttribute("aria-current")).toBe("step");
    expect(steps.map((step) => step.querySelector(".qv-step__marker")?.textContent)).toEqual([
      "",
      "2",
      "3",
      "4",
    ]);
    expect(screen.getAllByRole("button").map((button) => button.textContent)).toEqual(["Company", "3Bank"]);
    await userEvent.click(screen.getByRole("button", { name: "3Bank" }));
    expect(chosen).toEqual([2]);
  });

  it("starts a collapsible section closed with its summary and renders the content only while open", async () => {
    render(
      <FormSection title="Delivery" collapsible summary="2 addresses">
        <input aria-label="Street" />
      </FormSection>,
    );
    const toggle = screen.getByRole("button", { name: /Delivery/ });
    expect(toggle.getAttribute("aria-expanded")).toBe("false");
    expect(screen.getByText("2 addresses")).toBeInTheDocument();
    expect(screen.queryByLabelText("Street")).toBeNull();
    await userEvent.click(toggle);
    expect(screen.getByLabelText("Street")).toBeInTheDocument();
    expect(screen.queryByText("2 addresses")).toBeNull();
  });
});
