import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";
import { ConfirmProvider } from "../../foundation/ui/ConfirmProvider";
import { ToastProvider } from "../../foundation/ui/ToastProvider";
import { renderWithClient } from "../../test/renderWithClient";
import { companyAccessKeys } from "../api/companyAccess";
import { JoinCodePanel } from "./JoinCodePanel";

const apiFetch = vi.hoisted(() => vi.fn());
vi.mock("../../foundation/api/apiFetch", () => ({ apiFetch }));

function renderPanel(code: string) {
  apiFetch.mockImplementation(() => Promise.resolve(Response.json({ code })));
  return renderWithClient(
    <ToastProvider>
      <ConfirmProvider>
        <JoinCodePanel explanation="One code for everyone." />
      </ConfirmProvider>
    </ToastProvider>,
  );
}

describe("JoinCodePanel", () => {
  it("shows the code in two groups and copies the eight characters without the hyphen", async () => {
    const user = userEvent.setup();
    const writeText = vi.spyOn(navigator.clipboard, "writeText").mockResolvedValue();
    renderPanel("KD7M4Q2X");
    expect(await screen.findByDisplayValue("KD7M-4Q2X")).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Copy" }));
    expect(writeText).toHaveBeenCalledWith("KD7M4Q2X");
    expect(await screen.findByRole("button", { name: "Copied" })).toBeInTheDocument();
  });

  it("asks before regenerating and sends nothing when the question is cancelled", async () => {
    const user = userEvent.setup();
    const { queryClient } = renderPanel("KD7M4Q2X");
    await screen.findByDisplayValue("KD7M-4Q2X");
    await user.click(screen.getByRole("button", { name: "Regenerate" }));
    const dialog = await screen.findByRole("dialog");
    expect(dialog).toHaveTextContent("The current code will stop working for anyone holding it.");
    await user.click(screen.getByRole("button", { name: "Cancel" }));
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(
      apiFetch.mock.calls.filter(([, init]) => (init as RequestInit | undefined)?.method === "POST"),
    ).toEqual([]);
    expect(queryClient.getQueryData(companyAccessKeys.joinCode)).toBe("KD7M4Q2X");
  });
});
