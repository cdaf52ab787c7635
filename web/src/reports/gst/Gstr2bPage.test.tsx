import { screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";
import { ToastProvider } from "../../foundation/ui/ToastProvider";
import { renderWithClient } from "../../test/renderWithClient";
import { Gstr2bPage } from "./Gstr2bPage";

const apiFetch = vi.hoisted(() => vi.fn());
vi.mock("../../foundation/api/apiFetch", () => ({ apiFetch }));

const portalFile = () => new File(['{"data":{}}'], "gstr2b.json", { type: "application/json" });

describe("GSTR-2B upload", () => {
  it.each([
    [
      "the service's message",
      () => Response.json({ message: "This is not a GSTR-2B file from the GST portal." }, { status: 422 }),
      "This is not a GSTR-2B file from the GST portal.",
    ],
    [
      "the page's own sentence for an answer without one",
      () => new Response("<html>Bad gateway</html>", { status: 502 }),
      "Could not read this GSTR-2B file.",
    ],
  ])("shows a failed check in the card with %s", async (_name, answer, message) => {
    const user = userEvent.setup();
    apiFetch.mockReset().mockImplementation(() => Promise.resolve(answer()));
    renderWithClient(
      <ToastProvider>
        <Gstr2bPage />
      </ToastProvider>,
    );
    await user.upload(screen.getByLabelText("GSTR-2B JSON file"), portalFile());
    expect(await screen.findByRole("alert")).toHaveTextContent(message);
    expect(apiFetch).toHaveBeenCalledWith(
      "/api/v1/report/gstr-2b/check",
      expect.objectContaining({ method: "POST", body: expect.any(FormData) }),
    );

    // The picker is cleared, so that picking the same file again checks it again.
    expect((screen.getByLabelText("GSTR-2B JSON file") as HTMLInputElement).value).toBe("");
    expect(screen.queryByRole("button", { name: "Check again" })).toBeNull();
  });
});
