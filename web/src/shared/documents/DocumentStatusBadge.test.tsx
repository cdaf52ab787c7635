import { render } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { DocumentStatusBadge, PaymentStatusBadge } from "./DocumentStatusBadge";

describe("status badges", () => {
  it.each([
    [2, 3, "Email sent", "bg-success-subtle"],
    [2, 4, "Final", "bg-success-subtle"],
    [1, null, "Draft", "bg-secondary-subtle"],
    [23, undefined, "Backorder", "bg-warning-subtle"],
    [42, null, "#42", "bg-light"],
    [null, null, "—", "text-muted"],
  ])("document status %j with action %j shows %s", (status, actionStatus, text, className) => {
    const { container } = render(<DocumentStatusBadge status={status} actionStatus={actionStatus} />);
    expect(container.textContent).toBe(text);
    expect(container.firstElementChild?.className).toContain(className);
  });

  it.each([
    [10, "Credited", "bg-info-subtle"],
    [77, "#77", "bg-light"],
    [null, "—", "text-muted"],
  ])("payment status %j shows %s", (status, text, className) => {
    const { container } = render(<PaymentStatusBadge status={status} />);
    expect(container.textContent).toBe(text);
    expect(container.firstElementChild?.className).toContain(className);
  });
});
