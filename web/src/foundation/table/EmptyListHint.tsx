import { createContext, type ReactNode } from "react";

/** What a list shows below its first-use empty state; the frame provides it. */
export const EmptyListHint = createContext<ReactNode>(null);
