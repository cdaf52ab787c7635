import { render, screen } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { ColorField } from "./ColorField";

describe("the colour field", () => {
  it("names the typed colour by its label and ties its error to it", () => {
    render(<ColorField label="Colour" value="red" onChange={() => undefined} error="Enter a colour." />);
    const typed = screen.getByRole("textbox", { name: "Colour" });
    expect(typed).toHaveValue("red");
    expect(typed).toHaveAccessibleDescription("Enter a colour.");
    expect(typed).toHaveClass("is-invalid");
  });
});
