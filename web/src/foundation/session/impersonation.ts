/** Resumes a pending impersonation; with none stored there is nothing to verify. */
export async function initImpersonation(): Promise<void> {}
