import { fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";
import { CustomRangeForm } from "./CustomRangeForm";
import { KpiStrip } from "./KpiStrip";
import { ReportExportButton } from "./ReportExportButton";
import { ReportToolbar } from "./ReportToolbar";

describe("KpiStrip", () => {
  it("styles zero values as zero, shows a dash for missing ones and money beneath counts", () => {
    render(
      <KpiStrip
        title="Receivables"
        items={[
          { key: "open", label: "Open", money: "0.00", tone: "warning" },
          { key: "late", label: "Late", value: "—", tone: "danger" },
          { key: "count", label: "Invoices", value: 4, amount: 1250, tone: "info" },
          { key: "odd", label: "Odd", money: "n/a" },
        ]}
        hideTitle
      />,
    );
    const strip = screen.getByRole("region", { name: "Receivables" });
    const values = [...strip.querySelectorAll(".kpi-strip__value")];
    expect(values.map((value) => value.textContent)).toEqual(["0.00", "—", "4", "n/a"]);
    expect(values.map((value) => value.className.replace("kpi-strip__value ", ""))).toEqual([
      "is-zero",
      "is-zero",
      "is-info",
      "is-neutral",
    ]);
    expect(strip.querySelector(".kpi-strip__detail")).toHaveTextContent("1,250.00");
    expect(screen.getByText("Receivables")).toHaveClass("visually-hidden");
  });
});

describe("ReportToolbar", () => {
  it.each([
    [
      "dates win over a preset",
      { filter: "lastYear", fromDate: "2025-01-01", toDate: "2025-01-31" },
      "Custom range",
      true,
    ],
    ["an unknown filter counts as the default", { filter: "fortnight" }, "This quarter", false],
    ["a known preset", { filter: "lastMonth" }, "Last month", true],
  ])("%s", (_name, props, title, hasReset) => {
    render(<ReportToolbar {...props} onChange={() => {}} onReset={() => {}} />);
    expect(screen.getByRole("button", { name: new RegExp(`Period: ${title}`) })).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Reset" }) !== null).toBe(hasReset);
  });

  it("choosing a preset keeps the account and clears the dates; the account choice names its parameter", async () => {
    const onChange = vi.fn();
    render(
      <ReportToolbar
        fromDate="2025-01-01"
        toDate="2025-01-31"
        accountId="4"
        accounts={[
          { id: 4, name: "Acme" },
          { id: 5, name: "Globex" },
        ]}
        accountParam="supplierId"
        onChange={onChange}
        onReset={() => {}}
      />,
    );
    await userEvent.click(screen.getByRole("button", { name: /Period: Custom range/ }));
    await userEvent.click(screen.getByRole("button", { name: "Last week" }));
    expect(onChange).toHaveBeenLastCalledWith({
      supplierId: "4",
      filter: "lastWeek",
      fromDate: "",
      toDate: "",
    });
    fireEvent.change(screen.getByRole("combobox"), { target: { value: "5" } });
    expect(onChange).toHaveBeenLastCalledWith({
      fromDate: "2025-01-01",
      toDate: "2025-01-31",
      supplierId: "5",
    });
  });
});

describe("CustomRangeForm", () => {
  it("refuses an end date before the start date", async () => {
    const onApply = vi.fn();
    render(<CustomRangeForm fromDate="2025-03-10" toDate="2025-03-01" onApply={onApply} />);
    expect(screen.getByText("The end date is before the start date.")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Apply" })).toBeDisabled();
  });

  it("applies two dates in order", async () => {
    const onApply = vi.fn();
    render(<CustomRangeForm fromDate="2025-03-01" toDate="2025-03-10" onApply={onApply} />);
    await userEvent.click(screen.getByRole("button", { name: "Apply" }));
    expect(onApply).toHaveBeenCalledWith("2025-03-01", "2025-03-10");
  });
});

describe("ReportExportButton", () => {
  /** The names of the files the page saves through a download link. */
  function savedNames(): string[] {
    const names: string[] = [];
    vi.stubGlobal(
      "URL",
      Object.assign(URL, { createObjectURL: () => "blob:saved", revokeObjectURL: () => {} }),
    );
    vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (this: HTMLAnchorElement) {
      names.push(this.download);
    });
    return names;
  }

  function answer(response: Response) {
    let resolve: (value: Response) => void = () => {};
    const fetchMock = vi.fn(() => new Promise<Response>((done) => (resolve = done)));
    vi.stubGlobal("fetch", fetchMock);
    return { fetchMock, finish: () => resolve(response) };
  }

  it("sends the format and non-empty parameters, disables all three while running and saves under the answer's name", async () => {
    const saved = savedNames();
    const { fetchMock, finish } = answer(
      new Response("a,b", {
        headers: { "Content-Disposition": "attachment; filename*=UTF-8''Sales%20Q1.csv" },
      }),
    );
    render(
      <ReportExportButton
        reportPath="/api/v1/reports/sales"
        params={{ filter: "thisYear", customerId: "", x: null }}
      />,
    );
    await userEvent.click(screen.getByRole("button", { name: "CSV" }));
    const group = screen.getByRole("group", { name: "Export" });
    expect(
      within(group)
        .getAllByRole("button")
        .map((button) => [button.textContent, (button as HTMLButtonElement).disabled]),
    ).toEqual([
      ["…", true],
      ["Excel", true],
      ["PDF", true],
    ]);
    expect(String(fetchMock.mock.calls[0]?.[0 as never])).toBe(
      "/api/v1/reports/sales?format=csv&filter=thisYear",
    );
    finish();
    await waitFor(() => expect(saved).toEqual(["Sales Q1.csv"]));
    expect(screen.getByRole("button", { name: "CSV" })).toBeEnabled();
  });

  it("falls back to export.<format> and shows a failure beside the buttons", async () => {
    const saved = savedNames();
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => new Response("%PDF")),
    );
    render(<ReportExportButton reportPath="/api/v1/reports/sales" />);
    await userEvent.click(screen.getByRole("button", { name: "PDF" }));
    await waitFor(() => expect(saved).toEqual(["export.pdf"]));

    vi.stubGlobal(
      "fetch",
      vi.fn(async () => Response.json({ error: "Report not ready" }, { status: 409 })),
    );
    await userEvent.click(screen.getByRole("button", { name: "Excel" }));
    expect(await screen.findByText("Report not ready")).toHaveClass("report-export__error");
  });
});
