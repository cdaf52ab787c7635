import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { RichTextEditor } from "./RichTextEditor";

describe("RichTextEditor", () => {
  it("renders the toolbar and the content of its value", async () => {
    const onChange = vi.fn();
    const { container } = render(
      <RichTextEditor value="<p>Hi <strong>there</strong></p>" onChange={onChange} />,
    );
    await waitFor(() => expect(container.querySelector(".ProseMirror")).not.toBeNull());
    expect(screen.getByRole("button", { name: "Bold" })).toBeInTheDocument();
    expect(container.querySelector(".ProseMirror strong")?.textContent).toBe("there");
    expect(onChange).not.toHaveBeenCalled();
  });
});

describe("RichTextEditor with a caller that keeps the value", () => {
  it("takes a new value from outside without reporting it, and keeps its own HTML as is", async () => {
    const onChange = vi.fn();
    const { container, rerender } = render(<RichTextEditor value="<p>One</p>" onChange={onChange} />);
    await waitFor(() => expect(container.querySelector(".ProseMirror")?.textContent).toBe("One"));
    rerender(<RichTextEditor value="<p>Two</p>" onChange={onChange} />);
    await waitFor(() => expect(container.querySelector(".ProseMirror")?.textContent).toBe("Two"));
    rerender(<RichTextEditor value="<p>Two</p>" onChange={onChange} />);
    rerender(<RichTextEditor value={null} onChange={onChange} />);
    await waitFor(() => expect(container.querySelector(".ProseMirror")?.textContent).toBe(""));
    expect(onChange).not.toHaveBeenCalled();
  });

  it("offers the insert-field menu only with a non-empty group", async () => {
    const { container, rerender } = render(
      <RichTextEditor value={null} onChange={() => {}} placeholders={[{ label: "Customer", items: [] }]} />,
    );
    await waitFor(() => expect(container.querySelector(".ProseMirror")).not.toBeNull());
    expect(screen.queryByRole("button", { name: "Insert field" })).toBeNull();
    rerender(
      <RichTextEditor
        value={null}
        onChange={() => {}}
        placeholders={[{ label: "Customer", items: [{ label: "Name", value: "{{customer.name}}" }] }]}
      />,
    );
    expect(screen.getByRole("button", { name: "Insert field" })).toBeInTheDocument();
  });

  it("inserts the chosen field's value as text and closes the menu", async () => {
    const onChange = vi.fn();
    const { container } = render(
      <RichTextEditor
        value={null}
        onChange={onChange}
        placeholders={[{ label: "Customer", items: [{ label: "Name", value: "<b>{{name}}</b>" }] }]}
      />,
    );
    await waitFor(() => expect(container.querySelector(".ProseMirror")).not.toBeNull());
    fireEvent.mouseDown(screen.getByRole("button", { name: "Insert field" }));
    fireEvent.mouseDown(screen.getByRole("menuitem", { name: /Name/ }));
    expect(container.querySelector(".ProseMirror")?.textContent).toBe("<b>{{name}}</b>");
    expect(onChange).toHaveBeenLastCalledWith("<p>&lt;b&gt;{{name}}&lt;/b&gt;</p>");
    expect(screen.queryByRole("menu")).toBeNull();
  });
});
