import { fireEvent, screen } from "@testing-library/react";
import { http, HttpResponse } from "msw";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { startMswServer, testApiOrigin } from "../../../test/mswServer";
import { renderWithClient } from "../../../test/renderWithClient";
import type { AchFileDialog as DialogComponent } from "./AchFileDialog";
import type * as DownloadFile from "../../../foundation/ui/downloadFile";
import type { ToastProvider as ToastProviderComponent } from "../../../foundation/ui/ToastProvider";

const server = startMswServer();
vi.setConfig({ testTimeout: 20_000 });
vi.mock("../../../foundation/ui/downloadFile", async (original) => ({
  ...(await original<typeof DownloadFile>()),
  saveBlob: vi.fn(),
}));

let AchFileDialog: typeof DialogComponent;
let ToastProvider: typeof ToastProviderComponent;
beforeEach(async () => {
  vi.stubEnv("VITE_API_ORIGIN", testApiOrigin);
  vi.resetModules();
  ({ AchFileDialog } = await import("./AchFileDialog"));
  ({ ToastProvider } = await import("../../../foundation/ui/ToastProvider"));
});

describe("AchFileDialog", () => {
  it("masks the total of the file in the toast it leaves behind", async () => {
    server.use(
      http.get(`${testApiOrigin}/api/v1/purchase-payments/ach`, () =>
        HttpResponse.json({
          payments: [{ id: 4, supplier: "Paper Co", bill: "P-4", date: "2026-12-01", amount: 1234.5 }],
          companyProblems: [],
        }),
      ),
      http.post(
        `${testApiOrigin}/api/v1/purchase-payments/ach-file`,
        () =>
          new HttpResponse("101 file", {
            headers: { "X-Ach-Count": "1", "X-Ach-Total": "1234.50", "Content-Type": "text/plain" },
          }),
      ),
    );
    renderWithClient(
      <ToastProvider>
        <AchFileDialog onClose={vi.fn()} />
      </ToastProvider>,
    );
    fireEvent.click(await screen.findByRole("checkbox", { name: /Paper Co/ }));
    fireEvent.click(screen.getByRole("button", { name: "Create file for 1 payment(s)" }));
    const toast = await screen.findByText(/ACH file created: 1 payment\(s\)/);
    expect(toast.textContent).toBe("ACH file created: 1 payment(s), $1,234.50. Upload it to your bank.");
    expect(toast.querySelector(".qv-sensitive")?.textContent).toBe("$1,234.50");
  });
});
