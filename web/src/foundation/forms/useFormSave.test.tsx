import { useNavigate } from "@tanstack/react-router";
import { act, fireEvent, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { renderInApp } from "../../test/renderInApp";
import { FieldErrorsError } from "../api/fieldErrors";
import { FormAlert, FormSaveBar } from "./FormSaveBar";
import { useFormSave } from "./useFormSave";

function NameForm({
  save,
  leaveAfterSave = false,
}: {
  save: (name: string) => Promise<void>;
  leaveAfterSave?: boolean;
}) {
  const navigate = useNavigate();
  const [name, setName] = useState("");
  const [saved, setSaved] = useState("");
  const form = useFormSave({
    save: () => save(name),
    dirty: name !== saved,
    layout: { fields: { name: null } },
    onSaved: () => {
      setSaved(name);
      if (leaveAfterSave) void navigate({ to: "/account" });
    },
  });
  return (
    <form onSubmit={form.submit}>
      <FormAlert form={form} />
      <input aria-label="Name" value={name} onChange={(event) => setName(event.target.value)} />
      {form.errors.fields.name !== undefined && <p>{form.errors.fields.name}</p>}
      <FormSaveBar form={form} />
    </form>
  );
}

const held = () => {
  let settle: (error?: Error) => void = () => undefined;
  const save = vi.fn(
    () => new Promise<void>((resolve, reject) => (settle = (error) => (error ? reject(error) : resolve()))),
  );
  return { save, settle: (error?: Error) => act(async () => settle(error)) };
};

afterEach(() => vi.restoreAllMocks());

describe("useFormSave", () => {
  it("saves once for a double press and a second Enter while the save runs", async () => {
    const { save, settle } = held();
    await renderInApp(<NameForm save={save} />);
    fireEvent.change(screen.getByLabelText("Name"), { target: { value: "Ada" } });
    const button = screen.getByRole("button", { name: "Save" });
    fireEvent.click(button);
    fireEvent.click(button);
    fireEvent.submit(screen.getByLabelText("Name"));
    expect(save).toHaveBeenCalledTimes(1);
    await settle();
    fireEvent.click(button);
    expect(save).toHaveBeenCalledTimes(2);
  });

  it("puts a refusal on its field and one for a field not on screen in the form's alert", async () => {
    const { save, settle } = held();
    await renderInApp(<NameForm save={save} />);
    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    await settle(
      new FieldErrorsError("Validation failed.", 422, {
        name: "Enter a name.",
        status: "This status is closed.",
      }),
    );
    expect(screen.getByText("Enter a name.")).toBeInTheDocument();
    expect(screen.getByRole("alert")).toHaveTextContent("This status is closed.");
    expect(screen.getByRole("alert")).not.toHaveTextContent("Enter a name.");
    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    await settle(new Error("The service did not answer."));
    expect(screen.getByRole("alert")).toHaveTextContent("The service did not answer.");
  });

  it("asks before unsaved changes are left, and not when a save moves on", async () => {
    const confirm = vi.spyOn(window, "confirm").mockReturnValue(false);
    const { save, settle } = held();
    await renderInApp(<NameForm save={save} leaveAfterSave />);
    fireEvent.change(screen.getByLabelText("Name"), { target: { value: "Ada" } });
    await act(async () => fireEvent.click(screen.getByText("Elsewhere")));
    expect(confirm).toHaveBeenCalledTimes(1);
    expect(screen.getByLabelText("Name")).toHaveValue("Ada");

    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    await settle();
    expect(await screen.findByText("Other page")).toBeInTheDocument();
    expect(confirm).toHaveBeenCalledTimes(1);
  });
});
