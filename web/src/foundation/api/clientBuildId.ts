/** Names this build of the client; sent with every service request and shown on the block screen. */
export const clientBuildId: string = import.meta.env.VITE_CLIENT_BUILD_ID ?? "20261112T1650Z.016f59e17";
