import { fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { describe, expect, it, vi } from "vitest";
import { TaxNumberInput } from "./TaxNumberInput";

function Harness({
  countryCode,
  initialNumber = "",
  initialPan = "",
  showPan = false,
  serviceErrors = {},
}: {
  countryCode: string;
  initialNumber?: string;
  initialPan?: string;
  showPan?: boolean;
  serviceErrors?: Record<string, string>;
}) {
  const [taxNumber, setTaxNumber] = useState(initialNumber);
  const [pan, setPan] = useState(initialPan);
  return (
    <TaxNumberInput
      taxNumber={taxNumber}
      pan={pan}
      countryCode={countryCode}
      taxTerm="VAT"
      showPan={showPan}
      onTaxNumberChange={setTaxNumber}
      onPanChange={setPan}
      error={(field) => serviceErrors[field]}
    />
  );
}

describe("TaxNumberInput", () => {
  it.each([
    ["IN", "27AAPFU0939F1ZV", "GSTIN", "Format and check digit look right."],
    [
      "GB",
      "980780685",
      "VAT registration number",
      "This UK VAT number fails its check digits — one character is probably mistyped or transposed.",
    ],
    [
      "DE",
      "DE123456789",
      "VAT number",
      "The format looks right, but this number carries no check digit to confirm it.",
    ],
    [
      "US",
      "ABC123",
      "EIN / state tax registration",
      "Saved as entered. State sales-tax permits have no national format, so this cannot be checked here.",
    ],
    [
      "",
      "NL851234567B01",
      "VAT number",
      "Choose a billing country and this number is checked against that country’s format.",
    ],
    ["JP", "T1234567890123", "Tax ID", null],
    ["IN", "", "GSTIN", null],
  ])("for %j and %j it is labelled %j and says %j", (countryCode, number, label, text) => {
    const { container } = render(<Harness countryCode={countryCode} initialNumber={number} />);
    expect(screen.getByLabelText(label)).toHaveValue(number);
    const message = container.querySelector(".invalid-feedback, .form-text, .field-help");
    if (text === null) expect(message).toBeNull();
    else expect(screen.getByText(text)).toBeInTheDocument();
  });

  it("shows the service's error for the number before its own check", () => {
    render(
      <Harness countryCode="GB" initialNumber="980780685" serviceErrors={{ taxNumber: "Already used." }} />,
    );
    expect(screen.getByText("Already used.")).toBeInTheDocument();
    expect(screen.queryByText(/fails its check digits/)).not.toBeInTheDocument();
  });

  it("fills an empty PAN from a valid GSTIN and never overwrites a typed one", () => {
    const { unmount } = render(<Harness countryCode="IN" showPan />);
    fireEvent.change(screen.getByLabelText("GSTIN"), { target: { value: "27AAPFU0939F1ZV" } });
    expect(screen.getByLabelText("PAN")).toHaveValue("AAPFU0939F");
    unmount();
    render(<Harness countryCode="IN" showPan initialPan="BBBBB1111B" />);
    fireEvent.change(screen.getByLabelText("GSTIN"), { target: { value: "27AAPFU0939F1ZV" } });
    expect(screen.getByLabelText("PAN")).toHaveValue("BBBBB1111B");
  });

  it("upper-cases the PAN as typed and shows its help", () => {
    const onPanChange = vi.fn();
    render(
      <TaxNumberInput
        taxNumber=""
        pan=""
        countryCode="IN"
        taxTerm="GST"
        showPan
        onTaxNumberChange={vi.fn()}
        onPanChange={onPanChange}
        error={() => undefined}
      />,
    );
    fireEvent.change(screen.getByPlaceholderText("AAAAA9999A"), { target: { value: "abcde1234f" } });
    expect(onPanChange).toHaveBeenCalledWith("ABCDE1234F");
    expect(screen.getByText("Filled from the GSTIN when one is entered.")).toBeInTheDocument();
  });
});
