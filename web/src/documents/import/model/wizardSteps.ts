/** The wizard's steps: template, upload, match, review, done. */
export const importSteps = 5;
export const doneStep = 4;

export type StepState = { step: number; reached: number };

/** Going to a step raises the furthest step reached when needed. */
export function goToStep(state: StepState, step: number): StepState {
  return { step, reached: Math.max(state.reached, step) };
}

/** Another file drops what was read from the last one: only the upload step stays reached. */
export function fileChosen(state: StepState): StepState {
  return { step: state.step, reached: 1 };
}

/** Steps that can be chosen in the stepper: up to the furthest reached, none once done. */
export function canChooseStep(state: StepState, step: number): boolean {
  return state.step !== doneStep && step !== state.step && step <= state.reached;
}
