import { fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { i18next } from "../i18n/i18n";
import { humanizeKey } from "./humanizeKey";
import { NativeSelect } from "../ui/NativeSelect";

describe("humanizeKey", () => {
  afterEach(() => {
    i18next.removeResourceBundle("en", "messages");
  });

  it.each([
    [null, undefined, "—"],
    ["", "label.payment_method.", "—"],
    ["check", "label.payment_method.", "Check"],
    ["creditCard", "label.payment_method.", "Credit card"],
    ["bank_transfer", undefined, "Bank transfer"],
    ["SEPA", undefined, "Sepa"],
    ["invoice2Go", undefined, "Invoice2 go"],
    ["goodsReceipt", "label.stock_source.", "Goods receipt"],
  ])("%j with prefix %j reads %j", (value, prefix, expected) => {
    expect(humanizeKey(value, prefix)).toBe(expected);
  });

  it("looks the key up under the prefix in snake case", () => {
    i18next.addResourceBundle("en", "messages", { "label.payment_method.credit_card": "Card" });
    const spy = vi.spyOn(i18next, "t");
    expect(humanizeKey("creditCard", "label.payment_method.")).toBe("Card");
    expect(spy).toHaveBeenCalledWith("label.payment_method.credit_card", { defaultValue: "Credit card" });
  });
});

describe("NativeSelect", () => {
  it("offers the placeholder first with an empty value and reports the chosen value", () => {
    const onChange = vi.fn();
    render(
      <NativeSelect
        aria-label="Method"
        value=""
        onChange={onChange}
        options={[{ value: "cash", label: "Cash" }]}
        invalid
      />,
    );
    const select = screen.getByRole("combobox", { name: "Method" });
    expect(select).toHaveClass("form-select", "is-invalid");
    expect([...(select as HTMLSelectElement).options].map((option) => [option.value, option.text])).toEqual([
      ["", "— Select —"],
      ["cash", "Cash"],
    ]);
    fireEvent.change(select, { target: { value: "cash" } });
    expect(onChange).toHaveBeenCalledWith("cash");
  });
});
