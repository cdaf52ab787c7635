import { act, fireEvent, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { renderInApp } from "../../test/renderInApp";
import { FormSaveBar } from "./FormSaveBar";
import { usePressSave } from "./usePressSave";

function SettingsPage({ save, onSaved }: { save: () => Promise<void>; onSaved: () => void }) {
  const saving = usePressSave(save, onSaved);
  return <FormSaveBar form={saving} placement="header" pendingLabel="Saving…" />;
}

describe("a header save bar over usePressSave", () => {
  it("says so while saving, shows the failure, and the saved notice once a later press succeeds", async () => {
    let settle: (error?: Error) => void = () => undefined;
    const save = vi.fn(
      () => new Promise<void>((resolve, reject) => (settle = (error) => (error ? reject(error) : resolve()))),
    );
    const onSaved = vi.fn();
    await renderInApp(<SettingsPage save={save} onSaved={onSaved} />);

    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    expect(screen.getByRole("button", { name: "Saving…" })).toBeDisabled();
    await act(async () => settle(new Error("The service did not answer.")));
    expect(screen.getByText("Save failed. Please try again.")).toBeInTheDocument();
    expect(onSaved).not.toHaveBeenCalled();

    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    expect(screen.queryByText("Save failed. Please try again.")).toBeNull();
    await act(async () => settle());
    expect(screen.getByText("Saved successfully.")).toBeInTheDocument();
    expect(onSaved).toHaveBeenCalledTimes(1);
    expect(save).toHaveBeenCalledTimes(2);
  });
});
