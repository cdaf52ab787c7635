// What other subsystems may use of the settings: the request for a custom design (the
// document designer's templates panel).
export { CustomDesignRequestForm } from "./designRequest/CustomDesignRequestForm";
