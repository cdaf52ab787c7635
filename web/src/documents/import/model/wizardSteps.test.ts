import { describe, expect, it } from "vitest";
import { canChooseStep, fileChosen, goToStep } from "./wizardSteps";

describe("import wizard steps", () => {
  it("raises the furthest step reached, and going back keeps it", () => {
    const atReview = goToStep(goToStep(goToStep({ step: 0, reached: 0 }, 1), 2), 3);
    const back = goToStep(atReview, 1);
    expect(back).toEqual({ step: 1, reached: 3 });
    expect([0, 1, 2, 3, 4].map((step) => canChooseStep(back, step))).toEqual([
      true,
      false,
      true,
      true,
      false,
    ]);
  });

  it("makes steps 2 to 4 unreachable when another file is chosen after reaching review", () => {
    const chosen = fileChosen(goToStep({ step: 1, reached: 3 }, 1));
    expect([0, 1, 2, 3, 4].map((step) => canChooseStep(chosen, step))).toEqual([
      true,
      false,
      false,
      false,
      false,
    ]);
  });

  it("offers no step once the import is done", () => {
    const done = goToStep({ step: 3, reached: 3 }, 4);
    expect([0, 1, 2, 3].some((step) => canChooseStep(done, step))).toBe(false);
  });
});
