import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { DesignImageUpload } from "./catalogue/DesignImageUpload";
import { FlexListEditor } from "./settings/FlexListEditor";
import { ShowingPicker } from "./perType/ShowingPicker";
import { SupportedTypesPanel } from "./perType/SupportedTypesPanel";
import { renderPanel, testDesignerState } from "./testDesigner";

const apiFetch = vi.hoisted(() => vi.fn());
vi.mock("../../foundation/api/apiFetch", () => ({ apiFetch }));

afterEach(() => apiFetch.mockReset());

function answer(renameStatus: number, renameBody: unknown) {
  apiFetch.mockImplementation((path: string) =>
    Promise.resolve(
      path.endsWith("/name")
        ? Response.json(renameBody, { status: renameStatus })
        : Response.json({ rows: [], languageOptions: [] }),
    ),
  );
}

async function renameColours(to: string) {
  const view = renderPanel(
    <FlexListEditor
      column="customTextField1"
      title="Colour"
      initialLabel=""
      initialCode="colours"
      onClose={() => {}}
    />,
    testDesignerState({
      companySelectBoxCodeChoicesChoices: [{ selectboxCode: "colours", selectboxName: "Colours" }],
    }),
  );
  fireEvent.click(screen.getByRole("button", { name: "Rename" }));
  const prompt = await screen.findByRole("dialog", { name: "Rename list" });
  fireEvent.change(within(prompt).getByRole("textbox"), { target: { value: to } });
  fireEvent.click(within(prompt).getByRole("button", { name: "Save" }));
  return view;
}

describe("renaming an option list", () => {
  it.each([
    ["done", 200, { selectboxCode: "colours", selectboxName: "Paints" }],
    ["unknown to the service", 404, { message: "We couldn’t find this list." }],
  ])("%s: the list is renamed in the editor", async (_name, status, body) => {
    answer(status, body);
    const { store } = await renameColours(" Paints ");
    await waitFor(() =>
      expect(store.getState().companySelectBoxCodeChoicesChoices).toEqual([
        { selectboxCode: "colours", selectboxName: "Paints" },
      ]),
    );
    expect(apiFetch).toHaveBeenCalledWith(
      "/api/v1/selectboxes/colours/name",
      expect.objectContaining({ method: "PUT", body: JSON.stringify({ name: "Paints" }) }),
    );
  });

  it("refused: the service's message is shown and the name stays", async () => {
    answer(500, { message: "The list is locked." });
    const { store } = await renameColours("Paints");
    expect(await screen.findByText("The list is locked.")).toBeInTheDocument();
    expect(store.getState().companySelectBoxCodeChoicesChoices).toEqual([
      { selectboxCode: "colours", selectboxName: "Colours" },
    ]);
  });
});

describe("design uploads", () => {
  it("sends the picture through the API client and hands back the stored name", async () => {
    apiFetch.mockResolvedValue(
      Response.json({ name: "design-1.png", originalname: "logo.png", type: "image/png", thumbnail: null }),
    );
    const onUploaded = vi.fn();
    const { container } = renderPanel(
      <DesignImageUpload files={[]} onUploaded={onUploaded} onRemove={() => {}} />,
    );
    const input = container.querySelector("input[type=file]") as HTMLInputElement;
    fireEvent.change(input, {
      target: { files: [new File([new Uint8Array([0x89, 0x50])], "logo.png", { type: "image/png" })] },
    });
    await waitFor(() =>
      expect(onUploaded).toHaveBeenCalledWith(expect.objectContaining({ name: "design-1.png" })),
    );
    expect(apiFetch).toHaveBeenCalledWith(
      "/company-save-design-uploads",
      expect.objectContaining({ method: "POST" }),
    );
  });

  it("shows a refused upload's message and keeps the field as it was", async () => {
    apiFetch.mockResolvedValue(Response.json({ message: "Upload a JPEG or PNG picture." }, { status: 422 }));
    const onUploaded = vi.fn();
    const { container } = renderPanel(
      <DesignImageUpload files={[]} onUploaded={onUploaded} onRemove={() => {}} />,
    );
    const input = container.querySelector("input[type=file]") as HTMLInputElement;
    fireEvent.change(input, { target: { files: [new File(["x"], "logo.png", { type: "image/png" })] } });
    expect(await screen.findByRole("alert")).toHaveTextContent("Upload a JPEG or PNG picture.");
    expect(onUploaded).not.toHaveBeenCalled();
  });
});

describe("document types", () => {
  it("the picker counts a type's choices and hidden blocks", () => {
    const state = testDesignerState();
    state.document_design.design.template.overrides = {
      quote: {
        settings: { documentSettings: { showDateDelivery: false, showDocumentNumber: false } },
        blocks: { notes: { status: false } },
      },
    };
    renderPanel(<ShowingPicker />, state);
    const options = screen.getAllByRole("option").map((option) => option.textContent);
    expect(options).toEqual(["All documents", "Invoice · defaults", "Quote · 3 changes"]);
  });

  it("unticking the only supported type means every type again", () => {
    const state = testDesignerState({}, { mode: "advanced" });
    state.document_design.design.template.supportedTypes = ["invoice"];
    const { store } = renderPanel(<SupportedTypesPanel />, state);
    fireEvent.click(screen.getByRole("button", { name: /Supported document types/ }));
    fireEvent.click(screen.getByLabelText("Invoice"));
    expect(store.getState().document_design.design.template.supportedTypes).toEqual([]);
  });
});
